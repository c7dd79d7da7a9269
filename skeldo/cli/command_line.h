#pragma once
// SKELDO's command line: batch subcommands that run the same code as the screens.
#include <functional>
#include <stdexcept>
#include <string>

#include "skeldo/ui/interactive.h"

namespace CLI {
class App;
}

namespace skeldo {

// Bad usage discovered after parsing (a value the screens would refuse,
// options that do not go together): exit 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bad input or a failed computation, reported in the program's own words: exit 1.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A subcommand registers itself and, when chosen, stores the action to run after
// parsing. The action returns the exit status.
using BatchAction = std::function<int()>;

void add_equivalent_command(CLI::App& app, BatchAction& action);
void add_convert_command(CLI::App& app, BatchAction& action);
void add_taper_command(CLI::App& app, BatchAction& action);

// Runs the command line; returns the exit status (0 done, 1 bad input or a failed
// computation, 2 bad usage). `interactive` runs when no subcommand is given,
// with the options of the full-screen program (--mono, a design to load).
int run_command_line(int argc, char** argv,
                     const std::function<int(const InteractiveOptions&)>& interactive);

}  // namespace skeldo
