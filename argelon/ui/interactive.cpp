#include "argelon/ui/interactive.h"

#include <filesystem>
#include <memory>

#include "argelon/ui/program.h"
#include "common/core/design_file.h"
#include "common/ui/ending_screen.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"

namespace argelon {

namespace {

void load_or_say_why(ArgelonProgram& program, const std::string& file) {
    try {
        program.load_at_start(file);
    } catch (const yagi::DesignFileError&) {
        yagi::error_beep(program.toolkit());
        yagi::error_alert(program.toolkit(), "Loading error");
        program.refresh_screen();
    } catch (const yagi::RunTimeError&) {
        program.refresh_screen();
    }
}

}  // namespace

int run_interactive(yagi::Terminal& terminal, const InteractiveOptions& options) {
    // The state is large (impedance workspace, tables): keep it off the stack.
    auto state = std::make_unique<ArgelonState>();
    state->display =
        detect_display(terminal.has_colors(), parse_display_class(options.display), options.mono);
    yagi::Toolkit tk(terminal);
    ArgelonProgram program(tk, *state);
    return yagi::run_to_ending(tk, "ARGELON - Yagi analysis", [&] {
        program.start_up();
        if (!options.file.empty()) {
            load_or_say_why(program, options.file);
        }
        program.main_loop();
    });
}

}  // namespace argelon
