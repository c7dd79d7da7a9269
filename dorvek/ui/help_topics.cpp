#include "dorvek/ui/help_topics.h"

namespace dorvek {

namespace {

// Each topic's lines; the first is its heading. An empty line separates paragraphs.
const HelpTopic kTopics[] = {
    {3,
     5,
     17,
     75,
     {
         "Using This Program:",
         "DORVEK is run from its pull-down menus, with the keyboard or a mouse.",
         "Press the ALT key, or click the left mouse button with the pointer on",
         "the top line, to enter the menu bar. ESC, or a click away from the",
         "window, backs up to the previous window or screen. Without a mouse,",
         "TAB or the cursor keys select the menu options. Hot keys, shown beside",
         "the menu items, perform functions such as saving a file at once. The",
         "bottom line of the screen shows the key that leaves the current window.",
         "",
         "The Display, Units and Mounting menus mark the current selection with",
         "the check symbol \"\u00bb\" at its left. A selection, once changed, stays in",
         "force until another one is made: a new design uses the units and the",
         "mounting checked when it starts.",
     }},
    {3,
     6,
     11,
     74,
     {
         "Elementing Mounting:",
         "DORVEK compensates the lengths of elements that pass through a metal",
         "boom. Designs are provided for elements through the boom, insulated",
         "from it or not insulated, as well as for non-metallic booms or no",
         "boom at all. Elements on a metallic boom but mounted on a",
         "non-metallic plate spaced at least one half of the boom diameter",
         "away from the boom may be designed as Boomless.",
     }},
    {3,
     6,
     8,
     74,
     {
         "Units for Element Length-Spacing/Diameter:",
         "Dimensions are accepted in inches, centimetres or wavelengths, not in",
         "millimetres nor in mixed units. The report and the print-out give",
         "every result in centimetres and in inches, whatever the units chosen.",
     }},
    {3,
     5,
     9,
     75,
     {
         "Saving to File:",
         "A design can be saved as an ARGELON design file (.INP), so that ARGELON",
         "can analyse it and optimise it further. For this the design must be",
         "made Boomless, in inches or centimetres, so that no boom compensation",
         "is contained in its dimensions; Save is offered only for such designs.",
     }},
};

}  // namespace

const HelpTopic* help_topic(Help context) {
    return yagi::numbered_page(kTopics, static_cast<int>(context));
}

}  // namespace dorvek
