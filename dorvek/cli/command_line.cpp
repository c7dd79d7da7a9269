#include "dorvek/cli/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/system/run_time_error.h"

namespace dorvek {

int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive) {
    CLI::App app{"DORVEK - long Yagi-Uda antenna design", "dorvek"};
    app.set_version_flag("--version", std::string("dorvek ") + kVersion);
    app.require_subcommand(0, 1);
    app.footer("Without a subcommand DORVEK runs its full-screen interface.");

    InteractiveOptions screen;
    app.add_flag("--mono", screen.mono, "Start in the monochrome scheme");

    BatchAction action;
    add_design_command(app, action);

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
        std::cerr << "dorvek: " << e.what() << "\n";
        return 2;
    } catch (const yagi::RunTimeError& e) {
        std::cerr << "dorvek: run-time error " << e.number() << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "dorvek: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace dorvek
