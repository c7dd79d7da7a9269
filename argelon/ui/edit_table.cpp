#include "argelon/ui/edit_table.h"

#include <algorithm>

#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/status_line.h"

namespace argelon {

namespace {

constexpr int kRowsPerHalf = 22;
constexpr int kFirstRow = 3;
constexpr const char* kMasks[] = {"####.####", "####.####", "###.#####"};
constexpr int kDecimals[] = {4, 4, 5};

yagi::Column column_of(int column) {
    switch (column) {
        case 0:
            return yagi::Column::Length;
        case 1:
            return yagi::Column::Position;
        default:
            return yagi::Column::Diameter;
    }
}

}  // namespace

EditTable::EditTable(yagi::Toolkit& tk, ArgelonState& state) : tk_(tk), st_(state) {}

int EditTable::field_row(int element) {
    return kFirstRow + (element - 1) % kRowsPerHalf;
}

int EditTable::field_col(int element, int column) {
    return 10 + 10 * column + (element > kRowsPerHalf ? 40 : 0);
}

int EditTable::last_left() const {
    return std::min(st_.design.n, kRowsPerHalf);
}

std::string& EditTable::field_text(int element, int column) {
    return st_.design.text(element, column_of(column));
}

void EditTable::draw_field(int element, int column) {
    tk_.color(st_.fore, st_.back);
    const int row = field_row(element);
    const int col = field_col(element, column);
    if (element == 1 && column == 1) {
        tk_.print_at(row, col, std::string(9, ' '));
        tk_.print_at(row, col + 8, "0");
        return;
    }
    tk_.print_at(row, col,
                 yagi::format_mask(kMasks[column], yagi::value(field_text(element, column))));
}

void EditTable::draw() {
    tk_.color(st_.fore, st_.back);
    for (int row = 2; row <= 24; ++row) {
        tk_.print_at(row, 1, std::string(yagi::kScreenCols, ' '));
    }
    const yagi::UnitSystem& u = *st_.design.units;
    for (int half = 0; half < 2; ++half) {
        const int off = 40 * half;
        tk_.print_at(2, 2 + off, "Element");
        tk_.print_at(2, 12 + off, "LEN(" + std::string(u.length_label) + ")");
        tk_.print_at(2, 22 + off, "SPC(" + std::string(u.length_label) + ")");
        tk_.print_at(2, 32 + off, "DIA(" + std::string(u.diameter_label) + ") ");
    }
    for (int row = kFirstRow; row <= 24; ++row) {
        tk_.print_at(row, 40, yagi::pc_text(179));
    }
    const double driven = st_.design.n >= 2 ? yagi::value(st_.design.element(2).position) : 0.0;
    for (int k = 1; k <= st_.design.n; ++k) {
        const int row = field_row(k);
        const int off = k > kRowsPerHalf ? 40 : 0;
        tk_.print_at(row, 2 + off, yagi::element_short_label(k, st_.design.n, driven));
        if (k >= 3) {
            const std::string number = yagi::numtext(k - 2);
            tk_.print_at(row, 8 + off - static_cast<int>(number.size()), number);
        }
        for (int c = 0; c < 3; ++c) {
            draw_field(k, c);
        }
    }
}

bool EditTable::find_zero_field(Cursor& at) const {
    for (int c = 0; c < 3; ++c) {
        for (int k = 1; k <= st_.design.n; ++k) {
            if (k == 1 && c == 1) {
                continue;  // element 1 stands at 0 by definition
            }
            if (yagi::value(st_.design.text(k, column_of(c))) == 0.0) {
                at = {k, c};
                return true;
            }
        }
    }
    return false;
}

void EditTable::settle(Cursor& c) const {
    if (c.element == 1 && c.column == 1) {
        c.column = 2;
    }
}

void EditTable::move(Cursor& c, const std::string& key) const {
    const int n = st_.design.n;
    const bool right_half = c.element > kRowsPerHalf;
    const int half_first = right_half ? kRowsPerHalf + 1 : 1;
    const int half_last = right_half ? n : last_left();
    if (key == "H") {  // Up
        c.element = (c.element == half_first) ? last_left() : c.element - 1;
    } else if (key == "P") {  // Down
        if (!right_half && c.element == last_left()) {
            c.element = (n > kRowsPerHalf) ? kRowsPerHalf + 1 : 1;
        } else if (right_half && c.element == n) {
            c.element = (c.column == 1) ? 2 : 1;
        } else {
            c.element += 1;
        }
    } else if (key == "M") {  // Right
        if (c.element == 1) {
            c.column = (c.column == 0) ? 2 : 0;
        } else {
            c.column = (c.column + 1) % 3;
        }
    } else if (key == "K") {  // Left
        if (c.element == 1) {
            c.column = (c.column == 2) ? 0 : 2;
        } else {
            c.column = (c.column + 2) % 3;
        }
    } else if (key == "G") {  // Home
        c = {1, 0};
    } else if (key == "I") {  // PgUp
        c = {half_first, 0};
    } else if (key == "O") {  // End
        c = {n, 2};
    } else if (key == "Q") {  // PgDn
        c = {half_last, 2};
    }
    settle(c);
}

// A click on the table: true when the cursor moved, false when it lies below the
// rows of its half (the table is then left as with Escape).
bool EditTable::click(Cursor& c, int row, int col) const {
    if (row < kFirstRow || row > 24) {
        return true;  // not on the table: the cursor stays
    }
    const bool right_half = col >= 41;
    int column = c.column;
    const int base = right_half ? col - 40 : col;
    if (base >= 10 && base <= 37) {
        column = std::min((base - 10) / 10, 2);
    }
    const int element = row - kFirstRow + 1 + (right_half ? kRowsPerHalf : 0);
    if (element > st_.design.n) {
        return false;
    }
    c = {element, column};
    settle(c);
    return true;
}

void EditTable::prepare() {
    st_.help_context = Help::Elements;
    if (!st_.table_shown) {
        for (int k = 1; k <= st_.design.n; ++k) {
            st_.design.element(k).diameter = st_.default_diameter;
        }
    }
    st_.table_opened();
    draw();
    tk_.mouse_border(1, 1, 24, 80);
    tk_.mouse_show();
}

EditTable::Step EditTable::edit_field(Cursor& cur) {
    tk_.locate(field_row(cur.element), field_col(cur.element, cur.column));
    std::string& stored = field_text(cur.element, cur.column);
    const yagi::FieldResult r = yagi::field_input(
        tk_, {9, yagi::kNumberChars, kDecimals[cur.column]}, stored, st_.fore, st_.back);
    if (r.typed() && r.text != stored) {
        stored = r.text;
        st_.mark_results_out_of_date();
    }
    draw_field(cur.element, cur.column);
    switch (r.end) {
        case yagi::FieldEnd::Escape:
            return Step::Escape;
        case yagi::FieldEnd::MenuClick:
            if (click(cur, r.row, r.col)) {
                return Step::Stay;
            }
            yagi::error_beep(tk_);
            return Step::Escape;
        case yagi::FieldEnd::Navigate:
            move(cur, r.text);
            return Step::Stay;
        case yagi::FieldEnd::Typed:
        case yagi::FieldEnd::Enter:
            break;
    }
    // Enter: the next field, the next element, or the end of the table.
    if (cur.column == 2 && cur.element == st_.design.n) {
        return Step::Done;
    }
    if (cur.column == 2) {
        cur = {cur.element + 1, 0};
    } else {
        cur.column += 1;
        settle(cur);
    }
    return Step::Stay;
}

TableExit EditTable::run() {
    prepare();
    Cursor cur{1, 0};
    for (;;) {
        const Step step = edit_field(cur);
        if (step == Step::Stay) {
            continue;
        }
        Cursor zero;
        if (!find_zero_field(zero)) {
            if (st_.design.element(1).position.empty()) {
                st_.design.element(1).position = "0";
            }
            st_.geometry = yagi::derive_engine_geometry(st_.design);
            tk_.mouse_border(1, 1, 25, 80);
            return TableExit::Accepted;
        }
        if (step == Step::Escape) {
            yagi::clear_element_table(st_.design);
            st_.table_shown = false;
            st_.reset_analysis();
            tk_.mouse_border(1, 1, 25, 80);
            return TableExit::Abandoned;
        }
        cur = zero;
    }
}

}  // namespace argelon
