#pragma once
// The eleven help screens: their text and the interior of the message window
// each one is shown in. Topic n is Help menu item n and help context n.
#include "common/ui/help_window.h"

namespace argelon {

constexpr int kHelpTopicCount = 11;

// The help contexts: topic n is Help menu item n. None (0) shows nothing, as
// does any number outside 1..11.
enum class Help : int {
    None = 0,
    General = 1,
    Impedance = 2,
    Plots = 3,
    Elements = 4,
    Maximize = 5,
    UsingArgelon = 6,
    Files = 7,
    Display = 8,
    Scaling = 9,
    SmithChart = 10,
    Graph = 11,
};

using HelpTopic = yagi::HelpPage;
using yagi::help_text;

// The topic, or nullptr for any number outside 1..11 (context 0 shows nothing).
const HelpTopic* help_topic(Help context);

}  // namespace argelon
