#include "dorvek/ui/interactive.h"

#include "dorvek/ui/program.h"
#include "platform/toolkit/toolkit.h"

namespace dorvek {

int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options) {
    DorvekState state;
    // A terminal without colours counts as a monochrome display.
    state.colour = terminal.has_colors() && !options.mono;
    yagi::Toolkit tk(terminal);
    DorvekProgram program(tk, state);
    try {
        program.run();
    } catch (const yagi::ProgramExit&) {
        // Ctrl+C or a signal: straight to the closing screen.
    }
    show_closing_screen(tk);
    return 0;
}

}  // namespace dorvek
