#pragma once
// ARGELON's command line: batch subcommands that run the same code as the screens.
#include <functional>

#include "argelon/ui/interactive.h"
#include "common/cli/batch_runner.h"

namespace argelon {

using UsageError = yagi::UsageError;
using BatchAction = yagi::BatchAction;

void add_design_command(CLI::App& app, BatchAction& action);
void add_analysis_commands(CLI::App& app, BatchAction& action);
void add_nec_commands(CLI::App& app, BatchAction& action);
void add_exchange_commands(CLI::App& app, BatchAction& action);
void add_plot_command(CLI::App& app, BatchAction& action);
void add_design_operation_commands(CLI::App& app, BatchAction& action);
void add_optimize_command(CLI::App& app, BatchAction& action);

// Runs the command line; returns the exit status (0 done, 1 bad input or a failed
// computation, 2 bad usage). `interactive` runs the full-screen program when no
// subcommand is given.
int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive);
inline int run_command_line(int argc, char** argv, const std::function<int()>& interactive) {
    return run_command_line(argc, argv, [&](const InteractiveOptions&) { return interactive(); });
}

}  // namespace argelon
