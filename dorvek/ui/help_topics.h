#pragma once
// DORVEK's four help screens: their text and the interior of the message window
// each one is shown in. Topic n is Help menu item n and help context n.
#include "common/ui/help_window.h"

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

using HelpTopic = yagi::HelpPage;
using yagi::help_text;

// The topic, or nullptr for any number outside 1..4.
const HelpTopic* help_topic(Help context);

}  // namespace dorvek
