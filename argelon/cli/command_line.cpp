#include "argelon/cli/command_line.h"

#include <CLI/CLI.hpp>

#include "argelon/design/version.h"

namespace argelon {

int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive) {
    const yagi::CommandLineProgram program{.name = "argelon",
                                           .title = "ARGELON",
                                           .description = "ARGELON - Yagi-Uda antenna analysis",
                                           .version = kVersion,
                                           .describe = {}};
    InteractiveOptions screen;
    const auto setup = [&screen](CLI::App& app, BatchAction& action) {
        app.add_option("--display", screen.display, "Force the display adapter class")
            ->check(CLI::IsMember({"mda", "hercules", "cga", "ega", "vga"}));
        app.add_flag("--mono", screen.mono, "Start in the monochrome scheme");
        app.add_option("file", screen.file, "Design file (.INP) to load at start-up");
        add_design_command(app, action);
        add_analysis_commands(app, action);
        add_nec_commands(app, action);
        add_exchange_commands(app, action);
        add_plot_command(app, action);
        add_design_operation_commands(app, action);
        add_optimize_command(app, action);
    };
    return yagi::run_command_line(program, argc, argv, setup,
                                  [&]() -> int { return interactive ? interactive(screen) : 0; });
}

}  // namespace argelon
