#pragma once
// The questions before a program ends: "Quit?", and whether the design is to
// be saved first.
#include <string_view>

#include "platform/toolkit/toolkit.h"

namespace yagi {

// "Quit?" with YES and NO: true for YES.
bool ask_quit(Toolkit& tk);

// "Save " + name with NO, YES and CANCEL: the button chosen, 0 for Escape.
enum class SaveAnswer : int { Escape = 0, No = 1, Yes = 2, Cancel = 3 };
SaveAnswer ask_save_first(Toolkit& tk, std::string_view name);

}  // namespace yagi
