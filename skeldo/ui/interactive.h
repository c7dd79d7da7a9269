#pragma once
// Runs the full-screen SKELDO on a terminal until the user quits, Ctrl+C or a
// signal ends it; the exit screen is shown on every way out.
#include <string>

#include "platform/terminal/terminal.h"

namespace skeldo {

// Options of the full-screen program.
struct InteractiveOptions {
    bool mono = false;  // start in the monochrome scheme
    std::string file;   // a design (.INP or .YAG) to load at start-up
};

// Returns the exit status. A design named in the options that cannot be read
// is reported in a message box and the program starts without it.
int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options);

}  // namespace skeldo
