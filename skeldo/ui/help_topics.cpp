#include "skeldo/ui/help_topics.h"

namespace skeldo {

namespace {

// Each page's lines; the first is its heading. An empty line separates
// paragraphs. Topic 4's second page follows its first.
const HelpPage kPages[] = {
    {3,
     5,
     22,
     75,
     {
         "Using SKELDO 7.0:",
         "SKELDO is worked from the menu bar on the top line of the screen, with",
         "the keyboard or with a mouse. Press <ALT> with the highlighted letter",
         "of a menu (Alt+F for Files), press <F12>, or click on the top line to",
         "open the menu bar; the arrow keys, a highlighted letter or a click then",
         "choose an item. <ESC>, or a click outside a window, goes back one step.",
         "",
         "Without a mouse, <TAB> moves between the selection boxes of a window",
         "and <ENTER> or the space bar presses the chosen one. The file commands",
         "also have hot keys, shown beside them in the Files menu.",
         "",
         "The middle of the bottom line always names the key that leaves the",
         "current window. <F1> shows the help screen for the procedure you are",
         "in; <CTRL> <C> leaves SKELDO at once from anywhere.",
         "",
         "Comments, corrections and designs built with SKELDO are welcome: send",
         "them to the maintainers of this program, with the design files, so",
         "that others can profit from your experience. 73!",
     }},
    {3,
     10,
     17,
     69,
     {
         "Elements:",
         "ARGELON assumes uniformly cylindrical elements. Tapered",
         "elements built from telescoping tubes must first be turned",
         "into their cylindrical equivalents with SKELDO. SKELDO also",
         "allows for the way the elements are mounted on the boom",
         "and, from an ARGELON design, gives the tapered dimensions.",
         "",
         "Choose a cylindrical diameter close to the mean diameter of",
         "the tapered element; 0.875 inch is the usual default for",
         "HF elements.",
         "",
         "SKELDO takes at most 16 elements, each with at most 12",
         "sections (tubes) per half element.",
     }},
    {3,
     6,
     13,
     74,
     {
         "SKELDO Files:",
         "ARGELON \".INP\" files always hold elements of one constant diameter",
         "(uniform cylinders); YO \".YAG\" files may hold cylindrical or tapered",
         "elements.",
         "",
         "A converted ARGELON design can be saved as a YO file, and a converted",
         "tapered YO design as an ARGELON file.",
         "",
         "The function keys shown in the Files menu run the file commands.",
     }},
    {3,
     6,
     18,
     74,
     {
         "Element to Boom mounting:",
         "The way an element is fixed to the boom changes its electrical",
         "length: a metal boom raises the element's resonant frequency, so a",
         "mounted element must be made longer than a free one.",
         "",
         "SKELDO turns a mounting plate into an extra first section of the",
         "taper schedule: a round tube electrically equal to the plate together",
         "with the first tube. A two-section schedule, for example 144 in of 1",
         "in tubing and a 0.875 in tip, so becomes a three-section one whose",
         "first section is half the length of the mounting bracket.",
         "",
         "The plate correction follows the W6QHS method; the W2PV rule is",
         "offered too. Choose the mounting in the Mount menu before you convert",
         "the elements.",
     }},
    {3,
     6,
     17,
     74,
     {
         "Element to Boom mounting cont.:",
         "Elements passing through the boom are compensated by subtracting 0.35",
         "of the boom diameter from the first (largest) section, which",
         "lengthens the computed tip. SKELDO shows the amount for each element.",
         "",
         "One manufacturer's dual-plate mounting counts as through the boom",
         "plus an extra section: a first section of 3.5 in diameter and 3.625",
         "in length for its larger antennas, or of 1.0 in diameter and 3.625 in",
         "length for its smaller ones, with 0.7 in subtracted from the first",
         "tube section.",
         "",
         "The end-to-end length SKELDO gives for a through-boom element",
         "includes the boom diameter.",
     }},
    {3,
     6,
     19,
     74,
     {
         "Cylindrical to Tapered Elements:",
         "The length of the tip, the outermost section, is found by many",
         "successive iterations, until the tapered element has the resonance",
         "and impedance of the cylindrical one. The tapered element always",
         "comes out longer than the cylindrical element it replaces.",
         "",
         "Elements of many sections, at 7 MHz and below, can take a long time.",
         "Press <ESC> to stop a search and go back to the section table. A",
         "search gives up after 10000 tries.",
         "",
         "When the sections inside the tip are already electrically longer than",
         "required, no tip can be found: SKELDO says so and goes back to the",
         "section table, where the inner sections can be shortened.",
         "",
         "<CTRL> <C> leaves the program at any time.",
     }},
    {3,
     6,
     11,
     74,
     {
         "Tapered to Cylindrical Elements:",
         "Tapered designs must be converted to cylindrical elements before they",
         "are used in ARGELON. Choose in the Algorithm menu the original W2PV",
         "algorithm or a modified one, somewhat more accurate for elements with",
         "more than three different diameters.",
         "",
         "A YO design is converted in one step, any other element by element.",
     }},
    {3,
     6,
     16,
     74,
     {
         "Units for Element Length-Spacing/Diameter:",
         "\".INP\" files are accepted in feet/inches, meters/cm, inches/inches",
         "and cm/cm, \".YAG\" files in inches/inches or cm/cm only. Millimetres",
         "are not used.",
         "",
         "A file converted to a YO taper schedule always gets its section",
         "lengths in inches (or centimetres): feet become inches, metres",
         "centimetres.",
         "",
         "Manual entry starts in feet/inches; choose other units in the Units",
         "menu before entering a design. A change of units changes the labels",
         "and factors only: numbers already entered are not converted.",
     }},
};

}  // namespace

const HelpPage* help_page(Help context, int page) {
    const int number = static_cast<int>(context);
    if (number < 1 || number > kHelpTopicCount) {
        return nullptr;
    }
    if (page == 1) {
        return number <= static_cast<int>(Help::Mounting) ? &kPages[number - 1] : &kPages[number];
    }
    if (page == 2 && context == Help::Mounting) {
        return &kPages[static_cast<int>(Help::Mounting)];
    }
    return nullptr;
}

}  // namespace skeldo
