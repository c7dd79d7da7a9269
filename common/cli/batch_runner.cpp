#include "common/cli/batch_runner.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/system/run_time_error.h"

namespace yagi {

namespace {

int report(const CommandLineProgram& program, const std::exception& error, int status) {
    const std::string message = program.describe ? program.describe(error) : error.what();
    std::cerr << program.name << ": " << message << "\n";
    return status;
}

int run_action(const CommandLineProgram& program, const BatchAction& action) {
    try {
        return action();
    } catch (const UsageError& e) {
        return report(program, e, 2);
    } catch (const RunTimeError& e) {
        std::cerr << program.name << ": run-time error " << e.number() << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        return report(program, e, 1);
    }
}

}  // namespace

int run_command_line(const CommandLineProgram& program, int argc, char** argv,
                     const std::function<void(CLI::App& app, BatchAction& action)>& setup,
                     const std::function<int()>& interactive) {
    CLI::App app{program.description, program.name};
    app.set_version_flag("--version", program.name + " " + program.version);
    app.require_subcommand(0, 1);
    app.footer("Without a subcommand " + program.title + " runs its full-screen interface.");
    BatchAction action;
    setup(app, action);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // One line, as every other batch failure.
        std::cerr << program.name << ": " << e.what() << "\n";
        return 2;
    }
    if (!action) {
        return interactive ? interactive() : 0;
    }
    return run_action(program, action);
}

}  // namespace yagi
