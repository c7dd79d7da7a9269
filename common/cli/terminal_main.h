#pragma once
// The full-screen program started from main(): the real terminal opened, the
// program run on it, and a terminal that cannot be opened reported as
// "<program>: message" with exit status 1.
#include <functional>
#include <string_view>

#include "platform/terminal/terminal.h"

namespace yagi {

int run_on_terminal(std::string_view program, const std::function<int(Terminal& terminal)>& run);

}  // namespace yagi
