#include "argelon/graphics/graph_screen.h"

#include "platform/graphics/graph_text.h"
#include "platform/graphics/graphics_mode.h"

namespace argelon {

std::string name_without_extension(std::string_view file_name) {
    return std::string(file_name.substr(0, file_name.size() >= 4 ? file_name.size() - 4 : 0));
}

bool GraphScreen::colour() const {
    return yagi::is_colour_mode(mode());
}

double GraphScreen::v() const {
    switch (mode()) {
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

void GraphScreen::print(int row, int col, std::string_view text, int colour) {
    yagi::print_at(canvas_, fonts_, row, col, text, colour);
}

void GraphScreen::text(int x, double y, std::string_view text, int colour) {
    yagi::graph_text(canvas_, fonts_, text, x, yagi::to_pixel(y), colour);
}

void GraphScreen::text_rotated(int x, double y, std::string_view text, int direction, int colour) {
    yagi::graph_text_rotated(canvas_, fonts_, text, x, yagi::to_pixel(y), direction, colour);
}

void GraphScreen::line(double x1, double y1, double x2, double y2, int colour,
                       std::uint16_t pattern) {
    canvas_.line(yagi::to_pixel(x1), yagi::to_pixel(y1), yagi::to_pixel(x2), yagi::to_pixel(y2),
                 colour, pattern);
}

void GraphScreen::dot(double x, double y, int colour) {
    canvas_.pset(yagi::to_pixel(x), yagi::to_pixel(y), colour);
}

}  // namespace argelon
