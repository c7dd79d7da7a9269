#include "skeldo/cli/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "common/core/design_file.h"
#include "platform/system/run_time_error.h"
#include "skeldo/cli/batch_support.h"
#include "skeldo/core/tip_search.h"
#include "skeldo/core/version.h"

namespace skeldo {

namespace {

int report_error(const std::exception& error, int status) {
    std::cerr << "skeldo: " << one_line(error.what()) << "\n";
    return status;
}

int run_action(const BatchAction& action) {
    try {
        return action();
    } catch (const UsageError& e) {
        return report_error(e, 2);
    } catch (const yagi::TooManyElementsError& e) {
        return report_error(e, 1);
    } catch (const yagi::DesignFileError& e) {
        std::cerr << "skeldo: Loading error: " << e.what() << "\n";
        return 1;
    } catch (const yagi::RunTimeError& e) {
        std::cerr << "skeldo: run-time error " << e.number() << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        return report_error(e, 1);
    }
}

}  // namespace

int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive) {
    CLI::App app{"SKELDO - tapered and cylindrical Yagi elements", "skeldo"};
    app.set_version_flag("--version", std::string("skeldo ") + kVersion);
    app.require_subcommand(0, 1);
    app.footer("Without a subcommand SKELDO runs its full-screen interface.");

    InteractiveOptions screen;
    app.add_flag("--mono", screen.mono, "Start in the monochrome scheme");
    app.add_option("file", screen.file, "Design file (.INP or .YAG) to load at start-up");

    BatchAction action;
    add_equivalent_command(app, action);
    add_convert_command(app, action);
    add_taper_command(app, action);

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
    return run_action(action);
}

}  // namespace skeldo
