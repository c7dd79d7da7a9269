#pragma once
// Runs DORVEK's command line in-process and captures what it prints.
#include <string>
#include <vector>

#include "dorvek/cli/command_line.h"
#include "tests/support/cli_run.h"

namespace dorvek::testing {

using CliRun = yagi::test::CliRun;

// The interactive program stands in as status 99.
inline CliRun run_cli(std::vector<std::string> args) {
    return yagi::test::capture_cli("dorvek", args, [](int argc, char** argv) {
        return run_command_line(argc, argv, [] { return 99; });
    });
}

}  // namespace dorvek::testing
