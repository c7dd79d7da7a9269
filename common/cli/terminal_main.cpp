#include "common/cli/terminal_main.h"

#include <exception>
#include <iostream>

#include "platform/terminal/ncurses_terminal.h"

namespace yagi {

int run_on_terminal(std::string_view program, const std::function<int(Terminal& terminal)>& run) {
    try {
        NcursesTerminal terminal;
        return terminal.exit_status(run(terminal));
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace yagi
