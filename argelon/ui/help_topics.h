#pragma once
// The eleven help screens: their text and the interior of the message window
// each one is shown in. Topic n is Help menu item n and help context n.
#include <string>
#include <string_view>
#include <vector>

namespace argelon {

constexpr int kHelpTopicCount = 11;

struct HelpTopic {
    int row1, col1, row2, col2;           // interior of the window
    std::vector<std::string_view> lines;  // the heading first
};

// The topic, or nullptr for any number outside 1..11 (context 0 shows nothing).
const HelpTopic* help_topic(int number);

// Lines joined as the message box takes them: each line ended by "|".
std::string help_text(const HelpTopic& topic);

}  // namespace argelon
