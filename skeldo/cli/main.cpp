#include "common/cli/terminal_main.h"
#include "skeldo/cli/command_line.h"
#include "skeldo/ui/interactive.h"

int main(int argc, char** argv) {
    return skeldo::run_command_line(argc, argv, [](const skeldo::InteractiveOptions& options) {
        return yagi::run_on_terminal("skeldo", [&](yagi::Terminal& terminal) {
            return skeldo::run_interactive(terminal, options);
        });
    });
}
