#pragma once
// The display state: which adapter class the program runs on, whether it has
// graphics, the colour or monochrome scheme, and the graphics mode every graph
// screen uses.
#include <optional>
#include <string_view>

namespace argelon {

enum DisplayClass : int {
    kMonochromeText = 1,  // MDA: no graphics
    kHercules = 2,
    kCga = 3,
    kEga = 4,
    kVga = 5,
};

struct DisplayState {
    int displayClass = kVga;
    bool graphics_available = true;
    int adapter = 3;  // 1 CGA class, 2 EGA, 3 VGA, 0 none
    int colour = 1;   // 1 colour, 0 monochrome
    int graphicsMode = 12;
};

// "mda", "hercules", "cga", "ega", "vga" -> class; nothing for anything else.
std::optional<int> parse_display_class(std::string_view name);

// Start-up: a terminal with colours counts as a colour VGA, one without as a VGA
// in the monochrome scheme; `forced_class` (--display) overrides the class and
// `mono` (--mono) starts in the monochrome scheme.
DisplayState detect_display(bool terminal_has_colors, std::optional<int> forced_class, bool mono);

// The Display menu: colour 1 or 0, then the graphics mode follows.
void choose_colour(DisplayState& display, int colour);

// Graphics mode by adapter and colour flag (0 when there is no graphics adapter).
int graphics_mode_for(int adapter, int colour);

// Per-mode constants of the graph screens.
double vertical_scale(int graphicsMode);
int graph_text_rows(int graphicsMode);
bool colour_text(int graphicsMode);
// Pixel size of a mode.
int mode_width(int graphicsMode);
int mode_height(int graphicsMode);
// Modes 9 to 12 (EGA or VGA).
bool is_ega_vga(int graphicsMode);

}  // namespace argelon
