#include <exception>
#include <iostream>

#include "dorvek/cli/command_line.h"
#include "dorvek/ui/interactive.h"
#include "platform/terminal/ncurses_terminal.h"

int main(int argc, char** argv) {
    return dorvek::run_command_line(argc, argv, [](const dorvek::InteractiveOptions& options) {
        try {
            yagi::NcursesTerminal terminal;
            return terminal.exit_status(dorvek::run_interactive(terminal, options));
        } catch (const std::exception& e) {
            std::cerr << "dorvek: " << e.what() << "\n";
            return 1;
        }
    });
}
