#pragma once
// Runs DORVEK's command line in-process and captures what it prints.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "dorvek/cli/command_line.h"

namespace dorvek::testing {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// The interactive program stands in as status 99.
inline CliRun run_cli(std::vector<std::string> args) {
    std::vector<std::string> words{"dorvek"};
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

}  // namespace dorvek::testing
