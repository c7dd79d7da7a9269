#pragma once
// Runs a program's command line in-process and captures what it prints on
// stdout and stderr.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace yagi::test {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// `run(argc, argv)` with argv = program, args...: its status and output.
template <class Run>
CliRun capture_cli(const std::string& program, const std::vector<std::string>& args, Run run) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    std::ostringstream out, err;
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
    CliRun result;
    result.status = run(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

}  // namespace yagi::test
