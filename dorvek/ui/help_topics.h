#pragma once
// DORVEK's four help screens: their text and the interior of the message window
// each one is shown in. Topic n is Help menu item n and help context n.
#include <string>
#include <string_view>
#include <vector>

namespace dorvek {

constexpr int kHelpTopicCount = 4;

// The help contexts: 1 from start-up, 2 once a design has been started, 3 after
// a Units choice, 4 after Save or Change Directory. Any other number shows nothing.
enum class Help : int {
    None = 0,
    UsingProgram = 1,
    Mounting = 2,
    Units = 3,
    Saving = 4,
};

struct HelpTopic {
    int row1, col1, row2, col2;           // interior of the window
    std::vector<std::string_view> lines;  // the heading first
};

// The topic, or nullptr for any number outside 1..4.
const HelpTopic* help_topic(Help context);

// Lines joined as the message box takes them: each line ended by "|".
std::string help_text(const HelpTopic& topic);

}  // namespace dorvek
