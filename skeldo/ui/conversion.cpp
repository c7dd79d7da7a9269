#include "skeldo/ui/conversion.h"

#include <string>

#include "common/core/number_text.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "skeldo/core/batch_conversion.h"
#include "skeldo/core/element_results.h"
#include "skeldo/core/file_taper.h"
#include "skeldo/core/messages.h"
#include "skeldo/core/tip_search.h"
#include "skeldo/core/w2pv.h"
#include "skeldo/ui/section_table.h"

namespace skeldo {

namespace {

// The largest reference radius (a diameter of 0.4 m), metres.
constexpr double kMaxReferenceRadius = 0.2;

// A typed count rounded to the nearest integer when it lies within the limits,
// else 0.
int count_within(double typed, int low, int high) {
    const double n = yagi::round_even(typed);
    return n >= low && n <= high ? static_cast<int>(n) : 0;
}

}  // namespace

ConversionSequence::ConversionSequence(SkeldoProgram& program, Direction direction)
    : p_(program),
      tk_(program.toolkit()),
      st_(program.state()),
      t_(program.state().table),
      direction_(direction) {}

void ConversionSequence::run() {
    st_.help_context = tapering() ? Help::CylindricalToTaper : Help::TaperToCylindrical;
    yagi::status_cue(tk_, yagi::Cue::HitEsc);
    for (;;) {
        const Opening o = opening();
        if (o == Opening::End) {
            return;
        }
        if (o == Opening::Batch) {
            batch_conversion();
            return;
        }
        // Restarting keeps the elements already converted.
        if (convert_elements() != Step::Restart) {
            break;
        }
        p_.clear_rows(2, 24);
    }
    p_.normal_colours();
    tk_.cls();
    st_.results = true;
}

ConversionSequence::Opening ConversionSequence::opening() {
    st_.plate_section = false;
    tk_.show_cursor(false);
    if (ask_frequency() == Step::End) {
        return Opening::End;
    }
    if (tapering() && st_.argelon_loaded) {
        name_elements(t_);
        return Opening::Elements;
    }
    for (;;) {
        if (ask_reference() == Step::End) {
            return Opening::End;
        }
        if (!tapering() && st_.file_type == FileType::Yag) {
            return Opening::Batch;
        }
        if (ask_element_count() == Step::Next) {
            return Opening::Elements;
        }
    }
}

ConversionSequence::Step ConversionSequence::ask_frequency() {
    for (;;) {
        const double f = t_.frequency;
        const PromptAnswer a =
            p_.value_prompt("Frequency (mHz) ", f != 0.0 ? yagi::numtext(f) : std::string(), 9);
        if (a.escaped()) {
            tk_.mouse_show();
            yagi::status_cue(tk_, yagi::Cue::HitAlt);
            return Step::End;
        }
        // Enter keeps a frequency only when it rounds to a whole MHz or more;
        // otherwise Enter reads as 0.
        const double chosen = a.unchanged() && yagi::round_even(f) != 0.0 ? f : a.value();
        if (chosen > 0.0) {
            set_frequency(t_, chosen);
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

ConversionSequence::Step ConversionSequence::ask_reference() {
    for (;;) {
        const SkeldoUnits& u = t_.units();
        const std::string question = "Use " + std::string(u.default_diameter_text) +
                                     std::string(u.diameter_label) +
                                     " for cylindrical element diameter (Y/N)? ";
        const int answer = tk_.alert_box(yagi::AlertStyle::Centred, question, 9, 10, 11, 70, "YES",
                                         "NO", "CANCEL");
        if (answer == 1) {
            st_.default_diameter = true;
            t_.reference_radius = kDefaultReferenceRadius;
            return Step::Next;
        }
        if (answer != 2) {
            return Step::End;
        }
        st_.default_diameter = false;
        if (ask_reference_diameter() == Step::Next) {
            return Step::Next;
        }
    }
}

ConversionSequence::Step ConversionSequence::ask_reference_diameter() {
    const SkeldoUnits& u = t_.units();
    const std::string prompt =
        "Cylindrical element diameter (" + std::string(u.diameter_label) + ") ";
    for (;;) {
        const PromptAnswer a = p_.value_prompt(prompt, "", 8);
        if (a.escaped()) {
            tk_.mouse_show();
            yagi::status_cue(tk_, yagi::Cue::HitAlt);
            return Step::Back;
        }
        const double radius = a.value() * u.diameter_to_metres / 2.0;
        if (radius > 0.0 && radius <= kMaxReferenceRadius) {
            t_.reference_radius = radius;
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

ConversionSequence::Step ConversionSequence::ask_element_count() {
    for (;;) {
        const PromptAnswer a = p_.value_prompt("Number of elements ", "", 2);
        if (a.escaped()) {
            return Step::Back;
        }
        const int n = count_within(a.value(), 1, kMaxSkeldoElements);
        if (n != 0) {
            t_.n = n;
            name_elements(t_);
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

void ConversionSequence::batch_conversion() {
    p_.normal_colours();
    if (t_.n > kMaxSkeldoElements) {
        p_.flash_message(3, 1, kFileTooLarge, st_.normal(), false);
        return;
    }
    convert_batch(t_);
    p_.clear_rows(2, 24);
    const std::vector<std::string> lines = batch_table_lines(t_);
    for (std::size_t i = 0; i < lines.size() && i + 2 <= 24; ++i) {
        p_.print_at(static_cast<int>(i) + 2, 1, lines[i], st_.normal());
    }
    tk_.mouse_show();
    p_.wait_key();
    tk_.cls();
    st_.results = true;
}

ConversionSequence::Step ConversionSequence::convert_elements() {
    for (int j = 1; j <= t_.n; ++j) {
        const Step s = convert_element(j);
        if (s != Step::Next) {
            return s;
        }
        if (j < t_.n) {
            p_.clear_rows(6, 24);
        }
    }
    return Step::Next;
}

ConversionSequence::Step ConversionSequence::convert_element(int j) {
    if (st_.file_type == FileType::None) {
        tk_.mouse_hide();
        p_.print_at(4, 33, " Element #" + std::to_string(j) + " ", st_.highlight());
        tk_.mouse_show();
    }
    t_.element(j).diameter_text = reference_diameter_text(t_);
    name_elements(t_);
    // Escape at the cylindrical length ends the sequence as at its end.
    if (tapering() && cylindrical_length(j) == Step::End) {
        return Step::End;
    }
    if (mounting(j) == Step::Restart) {
        return Step::Restart;
    }
    return tubes_and_table(j);
}

std::string ConversionSequence::prompt_name(int j) const {
    return tapering() && t_.n > 1 && !st_.argelon_loaded ? t_.element(j).name : std::string();
}

ConversionSequence::Step ConversionSequence::cylindrical_length(int j) {
    if (st_.argelon_loaded) {
        target_ = file_target(t_, j);
        show_file_element(j);
        return Step::Next;
    }
    const SkeldoUnits& u = t_.units();
    const std::string label = " (" + std::string(u.length_label) + ") = ";
    const std::string prompt =
        t_.n == 1 ? "Equivalent Cylindrical total length of Element" + label
                  : "Equivalent Cylindrical total length of " + t_.element(j).name + label;
    for (;;) {
        const PromptAnswer a = p_.value_prompt(prompt, "", 8);
        if (a.escaped()) {
            return Step::End;
        }
        if (a.value() > 0.0) {
            target_ = a.value() * u.total_to_half_metres;
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

void ConversionSequence::show_file_element(int j) {
    const SkeldoUnits& u = t_.units();
    const TaperElement& e = t_.element(j);
    const Colours normal = st_.normal();
    p_.clear_rows(2, 4);
    p_.print_at(2, 1, "ELEMENT #" + yagi::numtext(j) + " ", normal);
    const std::string head = "Equivalent Cylindrical ";
    p_.print_at(3, 1, head, normal);
    p_.print_at(3, 1 + yagi::text_length(head), e.name, st_.inverse());
    p_.print_at(3, 1 + yagi::text_length(head) + yagi::text_length(e.name),
                " length = " + yagi::format_mask("####.###", yagi::value(e.file.length)) + " " +
                    std::string(u.length_label),
                normal);
    p_.print_at(4, 1,
                "Equivalent Cylindrical element diameter = " +
                    yagi::format_mask("##.####", yagi::value(e.file.diameter)) + " " +
                    std::string(u.diameter_label),
                normal);
}

ConversionSequence::Step ConversionSequence::tubes_and_table(int j) {
    for (;;) {
        if (tube_count(j) == Step::Restart) {
            return Step::Restart;
        }
        SectionTable table(p_, j, tapering());
        table.draw();
        for (bool filled = table.fill(); filled; filled = table.resume_at_tip()) {
            if (result(j, table)) {
                finish_element(j);
                return Step::Next;
            }
        }
        // Escape at section 1: the tube count again.
    }
}

ConversionSequence::Step ConversionSequence::tube_count(int j) {
    const int plate = st_.plate_section ? 1 : 0;
    const int previous = st_.sections_in_progress;
    const std::string prompt = "# Tubes in tapered " + prompt_name(j) +
                               " half element (Max. = " + std::to_string(kMaxTubes) + ")";
    for (;;) {
        const PromptAnswer a = p_.value_prompt(
            prompt, previous != 0 ? yagi::numtext(previous - plate) : std::string(), 8);
        if (a.escaped()) {
            if (st_.mounting == Mounting::ThroughBoom) {
                continue;
            }
            p_.clear_rows(2, 5);
            return Step::Restart;
        }
        const int tubes = a.unchanged() && previous != 0 ? previous - plate
                                                         : count_within(a.value(), 1, kMaxTubes);
        if (tubes >= 1 && tubes <= kMaxTubes) {
            t_.element(j).section_count = tubes + plate;
            st_.sections_in_progress = tubes + plate;
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

bool ConversionSequence::result(int j, const SectionTable& table) {
    if (tapering()) {
        return taper_result(j, table);
    }
    if (st_.default_diameter) {
        t_.reference_radius = kDefaultReferenceRadius;
    }
    store_equivalent(t_, j, w2pv_equivalent(t_, j));
    // The equivalent element is what Save as ARGELON writes for it.
    TaperElement& e = t_.element(j);
    e.file.length = e.equivalent_length_text;
    e.file.diameter = e.diameter_text;
    const std::vector<std::string> lines = equivalent_lines(t_, j);
    const int first = table.count() + 9;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        p_.print_at(first + static_cast<int>(i), 1, lines[i], st_.normal());
    }
    total_row_ = first + static_cast<int>(lines.size());
    return true;
}

bool ConversionSequence::taper_result(int j, const SectionTable& table) {
    if (st_.argelon_loaded) {
        t_.reference_radius = file_reference_radius(t_, j);
    } else if (st_.default_diameter) {
        t_.reference_radius = kDefaultReferenceRadius;
    }
    yagi::status_cue(tk_, yagi::Cue::Working);
    const std::function<bool()> escape = p_.escape_poll();
    TipSearchResult found;
    try {
        found = tip_search(t_, j, target_, [&escape] { return !escape(); });
    } catch (const TipSearchStopped&) {
        yagi::status_cue(tk_, yagi::Cue::HitEsc);
        return false;
    } catch (const TipSearchError& e) {
        yagi::status_cue(tk_, yagi::Cue::HitEsc);
        yagi::error_beep(tk_);
        yagi::error_alert(tk_, e.what());
        return false;
    }
    yagi::status_cue(tk_, yagi::Cue::HitEsc);
    store_equivalent(t_, j, target_);
    const double tip = found.tip_length / t_.units().length_to_metres;
    p_.print_at(table.row(table.count()), 33, yagi::format_mask("####.###", tip), st_.inverse());
    total_row_ = table.count() + 10;
    return true;
}

void ConversionSequence::finish_element(int j) {
    store_total_length(t_, j, st_.boom_diameter);
    p_.print_at(total_row_, 1, total_length_line(t_, j), st_.normal());
    p_.wait_key();
    yagi::status_cue(tk_, yagi::Cue::HitEsc);
}

}  // namespace skeldo
