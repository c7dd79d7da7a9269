#include "skeldo/cli/command_line.h"

#include <CLI/CLI.hpp>

#include "common/core/design_file.h"
#include "skeldo/cli/batch_support.h"
#include "skeldo/core/version.h"

namespace skeldo {

namespace {

// Errors on one line; a design file that cannot be read says so first.
std::string describe(const std::exception& error) {
    const bool unreadable = dynamic_cast<const yagi::DesignFileError*>(&error) != nullptr &&
                            dynamic_cast<const yagi::TooManyElementsError*>(&error) == nullptr;
    if (unreadable) {
        return std::string("Loading error: ") + error.what();
    }
    return one_line(error.what());
}

}  // namespace

int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive) {
    const yagi::CommandLineProgram program{
        .name = "skeldo",
        .title = "SKELDO",
        .description = "SKELDO - tapered and cylindrical Yagi elements",
        .version = kVersion,
        .describe = describe};
    InteractiveOptions screen;
    const auto setup = [&screen](CLI::App& app, BatchAction& action) {
        app.add_flag("--mono", screen.mono, "Start in the monochrome scheme");
        app.add_option("file", screen.file, "Design file (.INP or .YAG) to load at start-up");
        add_equivalent_command(app, action);
        add_convert_command(app, action);
        add_taper_command(app, action);
    };
    return yagi::run_command_line(program, argc, argv, setup,
                                  [&]() -> int { return interactive ? interactive(screen) : 0; });
}

}  // namespace skeldo
