#pragma once
// The command line every program shares: CLI11 with --help and --version,
// one batch subcommand or none, the full-screen program when none is given,
// and the exit status 0 done, 1 bad input or a failed computation, 2 bad
// usage, with every error on stderr as one line "<program>: message".
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace yagi {

// Bad usage discovered after parsing (options that do not go together, a value
// the screens would refuse): exit 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bad input (a value out of range, a design that cannot be saved), reported in
// the program's own words: exit 1.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A subcommand registers itself and, when chosen, stores the action to run after
// parsing. The action returns the exit status.
using BatchAction = std::function<int()>;

struct CommandLineProgram {
    std::string name;         // "argelon": the command and the prefix of its errors
    std::string title;        // "ARGELON"
    std::string description;  // the first line of --help
    std::string version;      // "--version" prints name + " " + version
    // The message of an error thrown by an action (a run-time error excepted);
    // its what() when not given.
    std::function<std::string(const std::exception& error)> describe;
};

// Runs the command line; returns the exit status. `setup` adds the program's
// own options and its subcommands; `interactive` runs the full-screen program
// when no subcommand was chosen.
int run_command_line(const CommandLineProgram& program, int argc, char** argv,
                     const std::function<void(CLI::App& app, BatchAction& action)>& setup,
                     const std::function<int()>& interactive);

}  // namespace yagi
