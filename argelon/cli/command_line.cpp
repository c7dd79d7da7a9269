#include "argelon/cli/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "argelon/design/version.h"
#include "common/core/design_file.h"
#include "platform/system/run_time_error.h"

namespace argelon {

int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive) {
    CLI::App app{"ARGELON - Yagi-Uda antenna analysis", "argelon"};
    app.set_version_flag("--version", std::string("argelon ") + kVersion);
    app.require_subcommand(0, 1);
    app.footer("Without a subcommand ARGELON runs its full-screen interface.");

    InteractiveOptions screen;
    app.add_option("--display", screen.display, "Force the display adapter class")
        ->check(CLI::IsMember({"mda", "hercules", "cga", "ega", "vga"}));
    app.add_flag("--mono", screen.mono, "Start in the monochrome scheme");
    app.add_option("file", screen.file, "Design file (.INP) to load at start-up");

    BatchAction action;
    add_design_command(app, action);
    add_analysis_commands(app, action);
    add_nec_commands(app, action);
    add_exchange_commands(app, action);
    add_plot_command(app, action);
    add_design_operation_commands(app, action);
    add_optimize_command(app, action);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    if (!action) {
        return interactive ? interactive(screen) : 0;
    }
    try {
        return action();
    } catch (const UsageError& e) {
        std::cerr << "argelon: " << e.what() << "\n";
        return 2;
    } catch (const yagi::DesignFileError& e) {
        std::cerr << "argelon: " << e.what() << "\n";
        return 1;
    } catch (const yagi::RunTimeError& e) {
        std::cerr << "argelon: run-time error " << e.number() << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "argelon: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace argelon
