#pragma once
// Runs SKELDO's command line in-process and captures what it prints.
#include <string>
#include <vector>

#include "skeldo/cli/command_line.h"
#include "tests/support/cli_run.h"

namespace skeldo::test {

using CliRun = yagi::test::CliRun;

// Without a subcommand the runner's stand-in for the full-screen program
// returns 99, and keeps the options it was given in `screen` when asked.
inline CliRun run_cli(std::vector<std::string> args, InteractiveOptions* screen = nullptr) {
    return yagi::test::capture_cli("skeldo", args, [screen](int argc, char** argv) {
        return run_command_line(argc, argv, [screen](const InteractiveOptions& options) {
            if (screen != nullptr) {
                *screen = options;
            }
            return 99;
        });
    });
}

}  // namespace skeldo::test
