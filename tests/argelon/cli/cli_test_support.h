#pragma once
// Runs ARGELON's command line in-process and captures what it prints.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "argelon/cli/command_line.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

inline CliRun run_cli(std::vector<std::string> args) {
    std::vector<std::string> words{"argelon"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    std::ostringstream out, err;
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
    CliRun run;
    run.status = run_command_line(static_cast<int>(argv.size()), argv.data(), [] { return 99; });
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline CliRun run_cli(std::initializer_list<std::string> args) {
    return run_cli(std::vector<std::string>(args));
}

}  // namespace argelon::testing
