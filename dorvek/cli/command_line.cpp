#include "dorvek/cli/command_line.h"

#include <CLI/CLI.hpp>

namespace dorvek {

int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive) {
    const yagi::CommandLineProgram program{.name = "dorvek",
                                           .title = "DORVEK",
                                           .description = "DORVEK - long Yagi-Uda antenna design",
                                           .version = kVersion,
                                           .describe = {}};
    InteractiveOptions screen;
    const auto setup = [&screen](CLI::App& app, BatchAction& action) {
        app.add_flag("--mono", screen.mono, "Start in the monochrome scheme");
        add_design_command(app, action);
    };
    return yagi::run_command_line(program, argc, argv, setup,
                                  [&]() -> int { return interactive ? interactive(screen) : 0; });
}

}  // namespace dorvek
