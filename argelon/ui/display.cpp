#include "argelon/ui/display.h"

namespace argelon {

std::optional<int> parse_display_class(std::string_view name) {
    if (name == "mda")
        return kMonochromeText;
    if (name == "hercules")
        return kHercules;
    if (name == "cga")
        return kCga;
    if (name == "ega")
        return kEga;
    if (name == "vga")
        return kVga;
    return std::nullopt;
}

int graphics_mode_for(int adapter, int colour) {
    switch (adapter) {
        case 1:
            return 2;
        case 2:
            return colour ? 9 : 10;
        case 3:
            return colour ? 12 : 11;
        default:
            return 0;
    }
}

DisplayState detect_display(bool terminal_has_colors, std::optional<int> forced_class, bool mono) {
    DisplayState d;
    d.displayClass = forced_class.value_or(kVga);
    switch (d.displayClass) {
        case kHercules:
        case kCga:
            d.graphics_available = true;
            d.adapter = 1;
            d.colour = 1;
            break;
        case kEga:
            d.graphics_available = true;
            d.adapter = 2;
            d.colour = 1;
            break;
        case kVga:
            d.graphics_available = true;
            d.adapter = 3;
            d.colour = 1;
            break;
        default:
            d.graphics_available = false;
            d.adapter = 0;
            d.colour = 0;
            break;
    }
    if (!terminal_has_colors || mono) {
        d.colour = 0;
    }
    d.graphicsMode = graphics_mode_for(d.adapter, d.colour);
    return d;
}

void choose_colour(DisplayState& display, int colour) {
    display.colour = colour ? 1 : 0;
    display.graphicsMode = graphics_mode_for(display.adapter, display.colour);
}

double vertical_scale(int graphicsMode) {
    switch (graphicsMode) {
        case 11:
        case 12:
            return 2.4;
        case 9:
        case 10:
            return 1.75;
        default:
            return 1.0;
    }
}

int graph_text_rows(int graphicsMode) {
    return graphicsMode >= 11 ? 30 : 25;
}

bool colour_text(int graphicsMode) {
    return graphicsMode == 9 || graphicsMode == 12;
}

int mode_width(int /*graphicsMode*/) {
    return 640;
}

int mode_height(int graphicsMode) {
    switch (graphicsMode) {
        case 11:
        case 12:
            return 480;
        case 9:
        case 10:
            return 350;
        default:
            return 200;
    }
}

bool is_ega_vga(int graphicsMode) {
    return graphicsMode >= 9 && graphicsMode <= 12;
}

}  // namespace argelon
