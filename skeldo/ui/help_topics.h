#pragma once
// The seven help screens: their text and the interior of the message window
// each page is shown in. Topic n is Help menu item n and help context n;
// "Mounting Plates" has a second page.
#include "common/ui/help_window.h"

namespace skeldo {

constexpr int kHelpTopicCount = 7;

// The help contexts: topic n is Help menu item n. None (0) shows nothing, as
// does any number outside 1..7.
enum class Help : int {
    None = 0,
    UsingSkeldo = 1,
    Elements = 2,
    Files = 3,
    Mounting = 4,
    CylindricalToTaper = 5,
    TaperToCylindrical = 6,
    Units = 7,
};

using HelpPage = yagi::HelpPage;
using yagi::help_text;

// Page 1 (or 2, which only the mounting topic has) of a topic; nullptr for a
// page that does not exist.
const HelpPage* help_page(Help context, int page = 1);

}  // namespace skeldo
