#pragma once
// The one-line question window of the programs: rows 11 to 13, as wide as
// its prompt, the answer read right behind the prompt.
#include <string_view>

#include "common/ui/field_input.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {

// Opens window 1 with interior columns col1 = 35 - LEN(prompt) / 2 (rounded)
// to col1 + LEN(prompt) + 13 and puts the window cursor at (2, 4), where the
// prompt goes. Returns col1.
int open_prompt_window(Toolkit& tk, std::string_view prompt, std::string_view title = {});

// The prompt printed in the window, the field input behind it, the window
// closed again: what the field input ended with.
FieldResult prompt_box(Toolkit& tk, std::string_view prompt, const FieldSpec& field,
                       std::string_view default_text, int fore, int back);

}  // namespace yagi
