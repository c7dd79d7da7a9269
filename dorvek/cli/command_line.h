#pragma once
// DORVEK's command line: batch subcommands that run the same code as the screens.
#include <functional>

#include "common/cli/batch_runner.h"
#include "dorvek/ui/interactive.h"

namespace dorvek {

inline constexpr const char* kVersion = "1.0.0";

using UsageError = yagi::UsageError;
using InputError = yagi::InputError;
using BatchAction = yagi::BatchAction;

void add_design_command(CLI::App& app, BatchAction& action);

// Runs the command line; returns the exit status (0 done, 1 bad input or a failed
// computation, 2 bad usage). `interactive` runs the full-screen program when no
// subcommand is given.
int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive);
inline int run_command_line(int argc, char** argv, const std::function<int()>& interactive) {
    return run_command_line(argc, argv, [&](const InteractiveOptions&) { return interactive(); });
}

}  // namespace dorvek
