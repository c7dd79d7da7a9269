#pragma once
// Runs ARGELON's command line in-process and captures what it prints.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "argelon/cli/command_line.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {

using CliRun = yagi::test::CliRun;

// The interactive program stands in as status 99.
inline CliRun run_cli(std::vector<std::string> args) {
    return yagi::test::capture_cli("argelon", args, [](int argc, char** argv) {
        return run_command_line(argc, argv, [] { return 99; });
    });
}

inline CliRun run_cli(std::initializer_list<std::string> args) {
    return run_cli(std::vector<std::string>(args));
}

}  // namespace argelon::testing
