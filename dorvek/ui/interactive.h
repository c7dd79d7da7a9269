#pragma once
// Runs the full-screen DORVEK on a terminal until the user quits, Ctrl+C or a
// signal ends it; the closing screen is shown on every way out.
#include "platform/terminal/terminal.h"

namespace dorvek {

// Options of the full-screen program.
struct InteractiveOptions {
    bool mono = false;  // start in the monochrome scheme
};

// Returns the exit status.
int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options);

}  // namespace dorvek
