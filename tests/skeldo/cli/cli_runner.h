#pragma once
// Runs SKELDO's command line in-process and captures what it prints.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "skeldo/cli/command_line.h"

namespace skeldo::test {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Without a subcommand the runner's stand-in for the full-screen program
// returns 99, and keeps the options it was given in `screen` when asked.
inline CliRun run_cli(std::vector<std::string> args, InteractiveOptions* screen = nullptr) {
    std::vector<std::string> words{"skeldo"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    std::ostringstream out, err;
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
    CliRun run;
    run.status = run_command_line(static_cast<int>(argv.size()), argv.data(),
                                  [screen](const InteractiveOptions& options) {
                                      if (screen != nullptr) {
                                          *screen = options;
                                      }
                                      return 99;
                                  });
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace skeldo::test
