#include "dorvek/ui/interactive.h"

#include "common/ui/ending_screen.h"
#include "dorvek/ui/program.h"
#include "platform/toolkit/toolkit.h"

namespace dorvek {

int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options) {
    DorvekState state;
    // A terminal without colours counts as a monochrome display.
    state.colour = terminal.has_colors() && !options.mono;
    yagi::Toolkit tk(terminal);
    DorvekProgram program(tk, state);
    return yagi::run_to_ending(tk, "DORVEK - long Yagi design", [&] { program.run(); });
}

}  // namespace dorvek
