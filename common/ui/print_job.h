#pragma once
// Printing from the screens: the text goes to the printer command while a
// window says that printing is under way and how to stop it.
#include <string>
#include <vector>

#include "platform/system/printer.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {

// Sends `text` to the printer. While the command runs, ">WORKING<" is the cue
// and a window reads "Printing... Hit <ESC> to stop". Escape kills the command:
// the run-time error 24 (device timeout) "Printing stopped: nothing was
// printed". Ctrl+C kills it too and ends the program (ProgramExit goes on).
// A command that fails raises the printer's own run-time error. The window is
// closed and the cue put back to "Hit <ALT>" in every case.
void print_text(Toolkit& tk, const std::string& text,
                const std::string& command = printer_command());

// Whether the key reader, asked without waiting, has an Escape: what the
// print window's wait asks between looks at the command. Other events are kept
// in `typed_ahead`, to be read after the wait.
bool escape_pressed(Terminal& terminal, std::vector<InputEvent>& typed_ahead);

}  // namespace yagi
