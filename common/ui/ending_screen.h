#pragma once
// How a full-screen program ends: by Quit, Ctrl+C or a signal, always through
// the ending screen.
#include <functional>
#include <string_view>

#include "platform/toolkit/toolkit.h"

namespace yagi {

// A four-line note from row 10, column 30, whose first line is `title`; a
// pause of 0.1 seconds by the clock; the screen cleared.
void show_ending_screen(Toolkit& tk, std::string_view title);

// Runs `session` (start-up and main loop) until it returns, or until Ctrl+C
// or a signal leave it through ProgramExit; then the ending screen. Returns
// the exit status, 0.
int run_to_ending(Toolkit& tk, std::string_view title, const std::function<void()>& session);

}  // namespace yagi
