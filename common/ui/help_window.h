#pragma once
// Help screens: the lines of a page, the interior of the message window it is
// shown in, and the showing.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/toolkit.h"

namespace yagi {

struct HelpPage {
    int row1, col1, row2, col2;           // interior of the window
    std::vector<std::string_view> lines;  // the heading first
};

// Page `number` (1-based) of `pages`; nullptr outside 1..size.
const HelpPage* numbered_page(std::span<const HelpPage> pages, int number);

// Lines joined as the message box takes them: each line ended by "|".
std::string help_text(const HelpPage& page);

// The page in its left-aligned message box with the buttons given (one "OK"
// when both are empty): the button chosen.
int show_help_page(Toolkit& tk, const HelpPage& page, std::string_view button1 = {},
                   std::string_view button2 = {});

}  // namespace yagi
