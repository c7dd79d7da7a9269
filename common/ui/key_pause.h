#pragma once
// The pause of the reports: " > > > Hit any key to continue < < < " on the
// bottom row until a key or a left click.
#include <string_view>

#include "platform/toolkit/toolkit.h"

namespace yagi {

constexpr std::string_view kHitAnyKey = " > > > Hit any key to continue < < < ";

// The error beep; row 25 blanked from column 2 in the row colours and the
// request centred on it in the text colours (the colours in force are kept);
// the mouse may reach row 25 until the key or click, then rows 1 to 24 again.
// Redrawing the status line is the caller's.
void hit_any_key(Toolkit& tk, int row_fore, int row_back, int text_fore, int text_back);

}  // namespace yagi
