#pragma once
// Short messages that stand on one row for two seconds, and the one the error
// trap shows when it abandons a command: what failed, in plain words.
#include <string>
#include <string_view>

#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {

// How long a short message stands, by the terminal's clock.
constexpr double kShortMessageSeconds = 2.0;

// The column that centres `text` on the 80-column screen: 40 - LEN / 2,
// rounded.
int centred_column(std::string_view text);

// `text` at (row, col) in the given colours (the colours in force are kept),
// the error beep when asked, then the wait. Clearing the row is the caller's.
void show_short_message(Toolkit& tk, int row, int col, std::string_view text, int fore, int back,
                        bool beep = true);

// "division by zero", "overflow", "disk full" ...: the fault a run-time error
// number stands for.
std::string_view fault_name(int number);

// "Calculation failed: division by zero" for a fault of the computation,
// "Command failed: disk full" for a device or file fault.
std::string fault_message(const RunTimeError& error);

// The error trap's notice: `row` blanked and the message centred on it in the
// given colours, with the error beep, for two seconds. Restoring the row is
// the caller's.
void show_fault_notice(Toolkit& tk, const RunTimeError& error, int row, int fore, int back);

}  // namespace yagi
