// Options / "Print Results" and "Save  Results": the results report to the
// printer spooler or to a ".TAP" file.
#include <string>

#include "common/ui/file_dialogs.h"
#include "common/ui/print_job.h"
#include "common/ui/status_line.h"
#include "skeldo/core/results_report.h"
#include "skeldo/ui/program.h"

namespace skeldo {

namespace {

// The spooler's own message, cut to what the message box can hold.
std::string printer_message(const yagi::RunTimeError& e) {
    std::string message = e.what();
    if (message.size() > 70) {
        message = message.substr(0, 67) + "...";
    }
    return message;
}

}  // namespace

void SkeldoProgram::print_results() {
    if (st_.results) {
        write_results(true, "LPT1:");
    }
}

void SkeldoProgram::save_results() {
    if (!st_.results) {
        return;
    }
    const std::string name = results_file_name(st_.current_name, st_.table.n);
    if (write_results(false, name)) {
        flash_message(22, 25, " Results saved as " + name + " ", SkeldoState::prompt(), false);
    }
}

bool SkeldoProgram::write_results(bool printer, const std::string& file_name) {
    yagi::status_cue(tk_, yagi::Cue::HitEsc);
    tk_.locate(2, 1);
    tk_.show_cursor(false);
    if (printer) {
        yagi::error_beep(tk_);
        print_at(2, 1, "Make printer ready and hit <ENTER>, or <ESC> to abort", st_.normal());
        yagi::Key k;
        do {
            k = tk_.terminal().read_key();
        } while (k != yagi::keys::kEnter && k != yagi::keys::kEscape);
        clear_rows(2, 2);
        if (k == yagi::keys::kEscape) {
            return false;
        }
    }
    const std::string text = results_report(st_.table, st_.file_type);
    try {
        if (printer) {
            yagi::print_text(tk_, text);
        } else {
            write_results_file(file_name, text);
        }
    } catch (const yagi::RunTimeError& e) {
        // Nothing is reported as printed or saved that was not.
        yagi::error_beep(tk_);
        yagi::error_alert(
            tk_, printer ? printer_message(e) : std::string(yagi::save_error_message(e.number())));
        return false;
    }
    clear_rows(2, 2);
    yagi::status_cue(tk_, yagi::Cue::HitAlt);
    return true;
}

}  // namespace skeldo
