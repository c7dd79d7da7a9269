#include "skeldo/ui/section_table.h"

#include <string>

#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/status_line.h"
#include "skeldo/core/mounting.h"
#include "skeldo/ui/entry_text.h"

namespace skeldo {

namespace {

constexpr int kFrameLeft = 15;
constexpr int kFrameRight = 65;
constexpr int kLengthColumn = 33;
constexpr int kDiameterColumn = 49;
constexpr int kFieldWidth = 8;

bool not_an_answer(const yagi::FieldResult& r) {
    return r.end == yagi::FieldEnd::Navigate || r.end == yagi::FieldEnd::MenuClick;
}

// Enter with nothing usable reads as 0.
double entered_value(const yagi::FieldResult& r) {
    return r.typed() ? yagi::value(r.text) : 0.0;
}

}  // namespace

SectionTable::SectionTable(SkeldoProgram& program, int j, bool tapering)
    : p_(program),
      tk_(program.toolkit()),
      st_(program.state()),
      t_(program.state().table),
      j_(j),
      tapering_(tapering),
      count_(program.state().table.element(j).section_count) {}

void SectionTable::draw() {
    tk_.mouse_hide();
    const Colours normal = st_.normal();
    const int bottom = count_ + 8;
    const int inner = kFrameRight - kFrameLeft - 1;
    std::string line;
    for (int k = 0; k < inner; ++k) {
        line += "─";
    }
    p_.print_at(6, kFrameLeft, "┌" + line + "┐", normal);
    for (int row = 7; row < bottom; ++row) {
        p_.print_at(row, kFrameLeft, "│", normal);
        p_.print_at(row, kFrameRight, "│", normal);
    }
    p_.print_at(bottom, kFrameLeft, "└" + line + "┘", normal);
    const SkeldoUnits& u = t_.units();
    p_.print_at(7, 17,
                " SECTION #     LENGTH (" + std::string(u.length_label) + ")    DIAMETER (" +
                    std::string(u.diameter_label) + ") ",
                normal);
    st_.results = false;
    tk_.mouse_show();
}

bool SectionTable::run(int i, bool from_length) {
    while (i <= count_) {
        if (from_length) {
            print_number(i);
            // Cylindrical to Taper: the tip's length is the search's.
            if (!(tapering_ && i == count_)) {
                show_reminders(i);
                const Move m = length_field(i);
                if (m == Move::Leave) {
                    leave();
                    return false;
                }
                if (m == Move::Previous) {
                    --i;
                    from_length = false;
                    continue;
                }
                if (m != Move::Next) {
                    continue;
                }
            }
        }
        const Move d = diameter_field(i);
        if (d == Move::Previous && i == 1) {
            leave();
            return false;
        }
        from_length = d == Move::Row;
        if (d == Move::Previous) {
            --i;
        } else if (d == Move::Next) {
            p_.clear_rows(reminder_row(), reminder_row());
            ++i;
            from_length = true;
        }
    }
    return true;
}

SectionTable::Move SectionTable::length_field(int i) {
    const SkeldoUnits& u = t_.units();
    const std::string def = entry_text(t_.element(j_ - 1).section(i).length / u.length_to_metres);
    tk_.locate(row(i), kLengthColumn);
    const Colours normal = st_.normal();
    const yagi::FieldResult r =
        yagi::field_input(tk_, {kFieldWidth, yagi::kNumberChars, 3}, def, normal.fore, normal.back);
    if (r.escaped()) {
        return i == 1 ? Move::Leave : Move::Previous;
    }
    if (not_an_answer(r)) {
        return Move::Row;
    }
    const double v = entered_value(r);
    if (!(v > 0.0)) {
        yagi::error_beep(tk_);
        return Move::Row;
    }
    show_value(i, kLengthColumn, "####.###", v);
    t_.element(j_).section(i).length = v * u.length_to_metres;
    return Move::Next;
}

SectionTable::Move SectionTable::diameter_field(int i) {
    const SkeldoUnits& u = t_.units();
    std::string def;
    if (i == 1 && offers_plate_diameter(st_.plate_diameter)) {
        def = entry_text(st_.plate_diameter);
    } else if (i == 2 && st_.plate_section) {
        def = entry_text(st_.plate.tube_diameter);
    } else {
        def = entry_text(2.0 * t_.element(j_ - 1).section(i).radius / u.diameter_to_metres);
    }
    tk_.locate(row(i), kDiameterColumn);
    const Colours normal = st_.normal();
    const yagi::FieldResult r =
        yagi::field_input(tk_, {kFieldWidth, yagi::kNumberChars, 4}, def, normal.fore, normal.back);
    if (r.escaped()) {
        p_.print_at(row(i), kDiameterColumn, std::string(10, ' '), normal);
        return tapering_ && i == count_ ? Move::Previous : Move::Row;
    }
    if (not_an_answer(r)) {
        return Move::Again;
    }
    // A diameter must be above 0: a negative one has no logarithm.
    const double v = entered_value(r);
    if (!(v > 0.0)) {
        yagi::error_beep(tk_);
        return Move::Again;
    }
    show_value(i, kDiameterColumn, "##.####", v);
    t_.element(j_).section(i).radius = v * u.diameter_to_metres / 2.0;
    return Move::Next;
}

void SectionTable::leave() {
    p_.clear_rows(5, reminder_row());
    tk_.locate(5, 3);
}

void SectionTable::print_number(int i) {
    // The last digit in column 21, the number's leading blank before it.
    p_.print_at(row(i), i >= 10 ? 19 : 20, yagi::numtext(i), st_.normal());
}

void SectionTable::show_reminders(int i) {
    const SkeldoUnits& u = t_.units();
    const TaperElement& e = t_.element(j_);
    if (i == 1 && e.through_boom) {
        p_.print_at(reminder_row(), 6, through_boom_reminder(st_.boom_diameter, u), st_.inverse());
    }
    if (i == 2 && st_.plate_section) {
        p_.print_at(reminder_row(), 14, plate_reminder(e.section(1).length / u.length_to_metres, u),
                    st_.inverse());
    }
}

void SectionTable::show_value(int i, int col, const char* mask, double value) {
    tk_.mouse_hide();
    p_.print_at(row(i), col, std::string(10, ' '), st_.normal());
    p_.print_at(row(i), col, yagi::format_mask(mask, value), st_.normal());
    tk_.mouse_show();
}

}  // namespace skeldo
