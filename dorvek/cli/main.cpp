#include "common/cli/terminal_main.h"
#include "dorvek/cli/command_line.h"
#include "dorvek/ui/interactive.h"

int main(int argc, char** argv) {
    return dorvek::run_command_line(argc, argv, [](const dorvek::InteractiveOptions& options) {
        return yagi::run_on_terminal("dorvek", [&](yagi::Terminal& terminal) {
            return dorvek::run_interactive(terminal, options);
        });
    });
}
