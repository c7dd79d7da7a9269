#include "skeldo/ui/interactive.h"

#include <memory>

#include "common/core/design_file.h"
#include "common/ui/ending_screen.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"
#include "skeldo/core/messages.h"
#include "skeldo/ui/program.h"

namespace skeldo {

namespace {

void load_or_say_why(SkeldoProgram& program, const std::string& file) {
    yagi::Toolkit& tk = program.toolkit();
    try {
        program.load_at_start(file);
        return;
    } catch (const yagi::TooManyElementsError&) {
        program.flash_message(23, 29, kExceedsElements, SkeldoState::prompt());
    } catch (const yagi::DesignFileError&) {
        yagi::error_beep(tk);
        yagi::error_alert(tk, kLoadingError);
    } catch (const yagi::RunTimeError&) {
        yagi::error_beep(tk);
        yagi::error_alert(tk, kLoadingError);
    }
    program.redraw();
}

}  // namespace

int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options) {
    // The state holds the whole taper table: keep it off the stack.
    auto state = std::make_unique<SkeldoState>();
    state->colour = terminal.has_colors() && !options.mono;
    yagi::Toolkit tk(terminal);
    SkeldoProgram program(tk, *state);
    return yagi::run_to_ending(tk, "SKELDO - tapered Yagi elements", [&] {
        program.start_up();
        if (!options.file.empty()) {
            load_or_say_why(program, options.file);
        }
        program.main_loop();
    });
}

}  // namespace skeldo
