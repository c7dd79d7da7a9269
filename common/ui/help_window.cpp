#include "common/ui/help_window.h"

namespace yagi {

const HelpPage* numbered_page(std::span<const HelpPage> pages, int number) {
    if (number < 1 || number > static_cast<int>(pages.size())) {
        return nullptr;
    }
    return &pages[static_cast<std::size_t>(number - 1)];
}

std::string help_text(const HelpPage& page) {
    std::string text;
    for (std::string_view line : page.lines) {
        text.append(line).append("|");
    }
    return text;
}

int show_help_page(Toolkit& tk, const HelpPage& page, std::string_view button1,
                   std::string_view button2) {
    return tk.alert_box(AlertStyle::LeftAligned, help_text(page), page.row1, page.col1, page.row2,
                        page.col2, button1, button2);
}

}  // namespace yagi
