#include "argelon/ui/interactive.h"

#include <filesystem>
#include <memory>

#include "argelon/ui/program.h"
#include "common/core/design_file.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"

namespace argelon {

int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options) {
    // The state is large (impedance workspace, tables): keep it off the stack.
    auto state = std::make_unique<ArgelonState>();
    state->display =
        detect_display(terminal.has_colors(), parse_display_class(options.display), options.mono);
    yagi::Toolkit tk(terminal);
    ArgelonProgram program(tk, *state);
    try {
        program.start_up();
        if (!options.file.empty()) {
            try {
                program.load_at_start(options.file);
            } catch (const yagi::DesignFileError&) {
                yagi::error_beep(tk);
                yagi::error_alert(tk, "Loading error");
                program.refresh_screen();
            } catch (const yagi::RunTimeError&) {
                program.refresh_screen();
            }
        }
        program.main_loop();
    } catch (const yagi::ProgramExit&) {
        // Ctrl+C or a signal: straight to the exit screen.
    }
    show_ending_screen(tk);
    return 0;
}

}  // namespace argelon
