#pragma once
// SKELDO's command line: batch subcommands that run the same code as the screens.
#include <functional>

#include "common/cli/batch_runner.h"
#include "skeldo/ui/interactive.h"

namespace skeldo {

using UsageError = yagi::UsageError;
using InputError = yagi::InputError;
using BatchAction = yagi::BatchAction;

void add_equivalent_command(CLI::App& app, BatchAction& action);
void add_convert_command(CLI::App& app, BatchAction& action);
void add_taper_command(CLI::App& app, BatchAction& action);

// Runs the command line; returns the exit status (0 done, 1 bad input or a failed
// computation, 2 bad usage). `interactive` runs when no subcommand is given,
// with the options of the full-screen program (--mono, a design to load).
int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive);

}  // namespace skeldo
