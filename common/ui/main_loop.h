#pragma once
// The main loop every program runs: the menu reader, one command at a time,
// the error trap that abandons a failed command, and the Quit question once
// the exit flag is set.
#include <functional>

#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {

struct MainLoop {
    // Set by the Exit item; cleared at every start of the loop.
    bool& exit_requested;
    // One menu choice, run to completion.
    std::function<void(int menu, int item)> dispatch;
    // The error trap, after every window has been closed: the notice and
    // whatever the screen needs before the loop starts again.
    std::function<void(const RunTimeError& error)> trap;
    // True when the program is to end.
    std::function<bool()> quit_question;
    // The text cursor is switched off before every key is read.
    bool hide_cursor = true;
};

// Returns when the user has quit. Anything thrown other than a RunTimeError
// (ProgramExit, a fault of the program) passes through.
void run_main_loop(Toolkit& tk, const MainLoop& loop);

}  // namespace yagi
