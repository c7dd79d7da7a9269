#pragma once
// DORVEK's run state: the design state of the prompts and the last design, the
// display scheme, the help context and the exit request. One object, owned by
// the program and passed to its commands.
#include <string>

#include "dorvek/core/design_state.h"
#include "dorvek/ui/help_topics.h"

namespace dorvek {

struct DorvekState {
    DesignState design;
    bool colour = true;  // the colour scheme; false: monochrome
    Help help_context = Help::UsingProgram;
    bool exit_requested = false;
    std::string directory;  // as the status line shows it

    // Work-area colours: bright white on blue (on black in the monochrome scheme).
    int fore() const { return 15; }
    int back() const { return colour ? 1 : 0; }
    // The directory on the status line and the "Hit any key" message.
    int accent() const { return colour ? 4 : 0; }
};

}  // namespace dorvek
