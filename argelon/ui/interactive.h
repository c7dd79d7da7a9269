#pragma once
// Runs the full-screen ARGELON on a terminal until the user quits, Ctrl+C or a
// signal ends it; the exit screen is shown on every way out.
#include <string>

#include "platform/terminal/terminal.h"

namespace argelon {

// Options of the full-screen program.
struct InteractiveOptions {
    std::string display;  // "", "mda", "hercules", "cga", "ega", "vga"
    bool mono = false;
    std::string file;  // a design to load at start-up
};

// Returns the exit status. A design named in the options that cannot be read
// is reported in a message box and the program starts without it.
int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options);

}  // namespace argelon
