#include "common/ui/short_message.h"

#include "common/core/number_text.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"

namespace yagi {

int centred_column(std::string_view text) {
    return static_cast<int>(round_even(40.0 - text_length(text) / 2.0));
}

void show_short_message(Toolkit& tk, int row, int col, std::string_view text, int fore, int back,
                        bool beep) {
    const int old_fore = tk.fore();
    const int old_back = tk.back();
    tk.color(fore, back);
    tk.print_at(row, col, text);
    tk.color(old_fore, old_back);
    if (beep) {
        error_beep(tk);
    }
    tk.terminal().present();
    tk.terminal().clock().wait(kShortMessageSeconds);
}

std::string_view fault_name(int number) {
    switch (number) {
        case kIllegalFunctionCall:
            return "invalid function argument";
        case kOverflow:
            return "overflow";
        case kOutOfMemory:
            return "out of memory";
        case kSubscriptOutOfRange:
            return "index out of range";
        case kDivisionByZero:
            return "division by zero";
        case kDeviceTimeout:
            return "device timeout";
        case kDeviceFault:
            return "device fault";
        case kBadFileName:
        case kBadFileNameOrNumber:
            return "bad file name";
        case kFileNotFound:
            return "file not found";
        case kDeviceIoError:
            return "device I/O error";
        case kDiskFull:
            return "disk full";
        case kInputPastEnd:
            return "input past end of file";
        case kDeviceUnavailable:
            return "device unavailable";
        case kDiskNotReady:
            return "disk not ready";
        case kDiskMediaError:
            return "disk media error";
        case kPathFileAccessError:
            return "file access denied";
        case kPathNotFound:
            return "path not found";
        default:
            return "system error";
    }
}

std::string fault_message(const RunTimeError& error) {
    const int n = error.number();
    const bool calculation = n == kIllegalFunctionCall || n == kOverflow || n == kOutOfMemory ||
                             n == kSubscriptOutOfRange || n == kDivisionByZero;
    return std::string(calculation ? "Calculation failed: " : "Command failed: ") +
           std::string(fault_name(n));
}

void show_fault_notice(Toolkit& tk, const RunTimeError& error, int row, int fore, int back) {
    const int old_fore = tk.fore();
    const int old_back = tk.back();
    tk.color(fore, back);
    tk.print_at(row, 1, std::string(kScreenCols, ' '));
    tk.color(old_fore, old_back);
    const std::string message = " " + fault_message(error) + " ";
    show_short_message(tk, row, centred_column(message), message, fore, back);
}

}  // namespace yagi
