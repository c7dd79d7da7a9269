// Options / "Print Results" and "Save Results": the report with its header.
#include "argelon/ui/program.h"

#include <filesystem>

#include "argelon/report/report.h"
#include "common/ui/field_input.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/print_job.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"
#include "platform/system/os_error.h"
#include "platform/system/run_time_error.h"

namespace argelon {

void ArgelonProgram::print_results() {
    if (!st_.swept) {
        return;
    }
    write_report(true, "LPT1:");
}

void ArgelonProgram::save_results() {
    if (!st_.swept) {
        return;
    }
    const std::string& current = st_.design.file_name;
    const std::string def = current.size() > 4 ? current.substr(0, current.size() - 4) : "";
    const yagi::FieldResult name =
        prompt_box("Enter Filename [.DAT] ", 8, yagi::kLetterFirstFileNameChars, def);
    if (!name.typed() || name.text.empty()) {
        return;
    }
    write_report(false, name.text + ".DAT");
}

void ArgelonProgram::write_report(bool printer, const std::string& file_name) {
    tk_.window_open(1, 11, 10, 13, 70, "Header");
    tk_.locate(12, 10);
    const yagi::FieldResult typed =
        yagi::field_input(tk_, {60, yagi::kLetterFirstFileNameChars}, "", st_.fore, st_.back);
    tk_.window_close(1);
    if (typed.escaped()) {
        return;
    }
    std::optional<std::string> header;
    if (typed.typed() && !typed.text.empty()) {
        header = header_from_text(typed.text);
    }
    const ReportStamp stamp{tk_.terminal().clock().date_text(), tk_.terminal().clock().time_text()};
    const std::string report =
        report_text(st_.design, st_.sweep, st_.results, st_.vswr, header, stamp);
    if (printer) {
        try {
            yagi::print_text(tk_, report);
        } catch (const yagi::RunTimeError& e) {
            // The spooler's own message, cut to what the message box can hold.
            std::string message = e.what();
            if (message.size() > 70) {
                message = message.substr(0, 67) + "...";
            }
            yagi::error_beep(tk_);
            yagi::error_alert(tk_, message);
        }
        return;
    }
    try {
        write_report_file(file_name, report);
    } catch (const yagi::RunTimeError& e) {
        yagi::error_beep(tk_);
        yagi::error_alert(tk_, yagi::save_error_message(e.number()));
    }
}

}  // namespace argelon
