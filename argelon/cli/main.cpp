#include "argelon/cli/command_line.h"
#include "argelon/ui/interactive.h"
#include "common/cli/terminal_main.h"

int main(int argc, char** argv) {
    return argelon::run_command_line(argc, argv, [](const argelon::InteractiveOptions& options) {
        return yagi::run_on_terminal("argelon", [&](yagi::Terminal& terminal) {
            return argelon::run_interactive(terminal, options);
        });
    });
}
