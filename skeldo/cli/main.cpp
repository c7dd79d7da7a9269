#include <iostream>

#include "platform/terminal/ncurses_terminal.h"
#include "skeldo/cli/command_line.h"
#include "skeldo/ui/interactive.h"

int main(int argc, char** argv) {
    return skeldo::run_command_line(argc, argv, [](const skeldo::InteractiveOptions& options) {
        try {
            yagi::NcursesTerminal terminal;
            return terminal.exit_status(skeldo::run_interactive(terminal, options));
        } catch (const std::exception& e) {
            std::cerr << "skeldo: " << e.what() << "\n";
            return 1;
        }
    });
}
