#include <iostream>

#include "argelon/cli/command_line.h"
#include "argelon/ui/interactive.h"
#include "platform/terminal/ncurses_terminal.h"

int main(int argc, char** argv) {
    return argelon::run_command_line(argc, argv, [](const argelon::InteractiveOptions& options) {
        try {
            yagi::NcursesTerminal terminal;
            return terminal.exit_status(argelon::run_interactive(terminal, options));
        } catch (const std::exception& e) {
            std::cerr << "argelon: " << e.what() << "\n";
            return 1;
        }
    });
}
