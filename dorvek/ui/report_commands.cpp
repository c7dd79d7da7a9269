// The end of a design and the Options items that use it: the report screens,
// "Print Results" and "Save to ARGELON File".
#include <optional>
#include <string>
#include <vector>

#include "common/ui/field_input.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/print_job.h"
#include "common/ui/status_line.h"
#include "dorvek/core/design_save.h"
#include "dorvek/core/print_out.h"
#include "dorvek/core/report_screens.h"
#include "dorvek/ui/program.h"
#include "platform/system/run_time_error.h"

namespace dorvek {

namespace {

constexpr std::string_view kPrintQuestion = "Hit <ENTER> to Begin Printing. . . ";
constexpr std::string_view kSaveAsPrompt = "Enter Filename [.INP] ";
// The longest message the one-line message box shows whole.
constexpr std::size_t kLongestMessage = 70;

void print_lines(yagi::Toolkit& tk, int first_row, const std::vector<std::string>& lines) {
    int row = first_row;
    for (const std::string& line : lines) {
        tk.print_at(row++, 1, line);
    }
}

// Enter (true) or Escape (false); other keys are ignored.
bool enter_or_escape(yagi::Terminal& term) {
    for (;;) {
        const yagi::Key k = term.read_key();
        if (k == yagi::keys::kEnter) {
            return true;
        }
        if (k == yagi::keys::kEscape) {
            return false;
        }
    }
}

std::string shortened(std::string message) {
    if (message.size() > kLongestMessage) {
        message = message.substr(0, kLongestMessage - 3) + "...";
    }
    return message;
}

}  // namespace

void DorvekProgram::clear_rows(int first, int last) {
    normal_colours();
    for (int row = first; row <= last; ++row) {
        tk_.print_at(row, 1, std::string(yagi::kScreenCols, ' '));
    }
}

void DorvekProgram::show_report() {
    if (!st_.design.design) {
        return;
    }
    const Design& d = *st_.design.design;
    clear_rows(2, 10);
    print_lines(tk_, kSummaryFirstRow, summary_lines(d));
    wait_any_key();
    const ElementTableScreen table = element_table(d);
    clear_rows(kTableHeadingRow, kTableLastRow);
    print_lines(tk_, kTableHeadingRow, table.heading);
    bool first = true;
    for (const std::vector<std::string>& page : table.pages) {
        if (!first) {
            clear_rows(kTablePageRow, kTableLastRow);
        }
        first = false;
        print_lines(tk_, kTablePageRow, page);
        wait_any_key();
    }
}

void DorvekProgram::print_results() {
    if (!can_print(st_.design)) {
        return;
    }
    normal_colours();
    tk_.print_at(2, 1, kPrintQuestion);
    if (!enter_or_escape(tk_.terminal())) {
        return;
    }
    try {
        yagi::print_text(tk_, print_out(*st_.design.design));
    } catch (const yagi::RunTimeError& e) {
        // The spooler's own message: nothing was printed.
        yagi::error_beep(tk_);
        yagi::error_alert(tk_, shortened(e.what()));
    }
}

After DorvekProgram::save_as() {
    if (!can_save(st_.design)) {
        return After::KeepScreen;
    }
    st_.help_context = Help::Saving;
    yagi::status_cue(tk_, yagi::Cue::HitEsc);
    open_prompt_window(kSaveAsPrompt, "Save as");
    const yagi::FieldResult name =
        yagi::field_input(tk_, {8, yagi::kFileNameChars}, "", st_.fore(), st_.back());
    tk_.window_close(1);
    tk_.mouse_show();
    if (!name.typed() || name.text.empty()) {
        yagi::status_cue(tk_, yagi::Cue::HitAlt);
        return After::KeepScreen;
    }
    save_design_file(name.text + ".INP");
    yagi::status_cue(tk_, yagi::Cue::HitAlt);
    return After::Rebuild;
}

void DorvekProgram::save_design_file(const std::string& file_name) {
    const Design& d = *st_.design.design;
    const std::vector<yagi::ElementTexts> rows = save_table(d);
    const std::string units(1, units_code(d.inputs.units));
    if (yagi::design_save(tk_, file_name, rows, units, kFileIdentification) != yagi::kSaveDone) {
        return;
    }
    if (const std::optional<std::string> notice = element_limit_notice(d)) {
        yagi::error_alert(tk_, *notice);
    }
}

}  // namespace dorvek
