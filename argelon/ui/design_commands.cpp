// New design questions, Edit Dimensions and Change No. Elements.
#include <optional>

#include "argelon/ui/edit_table.h"
#include "argelon/ui/program.h"
#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/status_line.h"

namespace argelon {

namespace {

// The element count a prompt answer gives: nullopt for Escape, else the value
// taken to the nearest integer.
std::optional<int> element_count(const yagi::FieldResult& answer) {
    if (answer.escaped()) {
        return std::nullopt;
    }
    const double v = yagi::round_even(yagi::value(answer.text));
    return (v >= -1000 && v <= 1000) ? static_cast<int>(v) : 0;
}

bool in_range(int n) {
    return n >= 2 && n <= yagi::kMaxElements;
}

}  // namespace

void ArgelonProgram::start_new_design() {
    auto clear = [this] {
        yagi::clear_element_table(st_.design);
        st_.table_shown = false;
        st_.reset_analysis();
    };
    clear();
    int n = 0;
    for (;;) {
        const auto count = element_count(
            prompt_box("Total Number of Elements (Max = 44) ", 2, yagi::kNumberChars, ""));
        if (!count) {
            return;
        }
        if (in_range(*count)) {
            n = *count;
            break;
        }
        clear();
    }
    st_.design.n = n;
    st_.help_context = Help::Elements;
    const yagi::UnitSystem& u = *st_.design.units;
    const std::string question = "Use Default Element Diameter = " + st_.default_diameter + " " +
                                 std::string(u.diameter_label);
    const int answer =
        tk_.alert_box(yagi::AlertStyle::Centred, question, 12, 18, 14, 63, "OK", "NO", "CANCEL");
    if (answer != 1 && answer != 2) {
        clear();  // no half-made design is left behind
        return;
    }
    if (answer == 2) {
        for (;;) {
            const yagi::FieldResult a =
                prompt_box("Enter new diameter value (" + std::string(u.diameter_label) + ") ", 8,
                           yagi::kNumberChars, "");
            if (a.escaped()) {
                clear();
                return;
            }
            if (a.typed() && yagi::value(a.text) > 0) {
                st_.default_diameter = a.text;
                break;
            }
            yagi::error_beep(tk_);
        }
    }
    edit_dimensions();
}

void ArgelonProgram::edit_dimensions() {
    if (!st_.has_design()) {
        return;
    }
    EditTable table(tk_, st_);
    table.run();
}

void ArgelonProgram::change_number_of_elements() {
    for (;;) {
        const auto count = element_count(
            prompt_box("Desired Number of Elements (Max = 44) ", 2, yagi::kNumberChars, ""));
        if (!count) {
            return;
        }
        if (in_range(*count)) {
            st_.design.n = *count;
            st_.mark_results_out_of_date();
            break;
        }
    }
    edit_dimensions();
}

}  // namespace argelon
