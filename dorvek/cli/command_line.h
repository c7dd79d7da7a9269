#pragma once
// DORVEK's command line: batch subcommands that run the same code as the screens.
#include <functional>
#include <stdexcept>

#include "dorvek/ui/interactive.h"

namespace CLI {
class App;
}

namespace dorvek {

inline constexpr const char* kVersion = "1.0.0";

// Bad usage discovered after parsing (options that do not go together): exit 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bad input (a value out of range, a design that cannot be saved): exit 1.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A subcommand registers itself and, when chosen, stores the action to run after
// parsing. The action returns the exit status.
using BatchAction = std::function<int()>;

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
