#include "argelon/graphics/antenna_drawing.h"

#include "common/core/checked_math.h"
#include "common/core/number_text.h"

namespace argelon {

namespace {

constexpr double kFeet = static_cast<double>(0.3048f);
constexpr double kTextOffset = 0.00001;
constexpr double kMaxHalfBoom = 280.0;

struct UnitLabels {
    const char* length;
    const char* position;
};

UnitLabels unit_labels(const std::string& code) {
    if (code == "M") {
        return {"M.", "M."};
    }
    if (code == "I") {
        return {"IN.", "FT."};
    }
    if (code == "C") {
        return {"CM.", "CM."};
    }
    return {"FT.", "FT."};
}

// Number-to-text form cut (not rounded) after `decimals` decimals.
std::string cut_text(double value, int decimals) {
    const std::string text = yagi::numtext(value);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text + ".00";
    }
    return text.substr(0, point + 1 + static_cast<std::size_t>(decimals));
}

// Per-mode constants: the vertical factor J and the label colour c.
struct AntennaStyle {
    double j = 1.0;
    int label = kPlainColour;
    int drawing = kPlainColour;  // boom and elements
    int text = kPlainColour;     // printed texts
    int bottom_row = 25;
};

AntennaStyle antenna_style(const GraphScreen& screen) {
    AntennaStyle s;
    switch (screen.mode()) {
        case 9:
        case 10:
            s.j = 175.0 / 240.0;
            break;
        case 2:
            s.j = 100.0 / 240.0;
            break;
        default:
            break;
    }
    s.label = screen.mode() == 2 ? 4 : screen.pick(12);
    s.drawing = screen.pick(14);
    s.text = screen.pick(3);
    s.bottom_row = screen.last_row();
    return s;
}

// The labels of element k: its name, its full length (rotated) and its position.
// Returns its position text, which places the next element's.
std::string draw_element_labels(GraphScreen& screen, const AntennaDrawingInput& input,
                                const AntennaLayout& layout, const AntennaStyle& style, int k,
                                const std::string& previous_position) {
    const yagi::EngineGeometry& g = input.geometry;
    const auto i = static_cast<std::size_t>(k - 1);
    const int x = layout.x[i];
    const int row = yagi::to_pixel(244 * style.j + layout.half_length[i]);
    const bool first = k == 1;
    const std::string position = first ? "0" : antenna_position_text(g.y[i + 1], input.units_code);
    std::string name = k == 2 ? "DE" : "D" + std::to_string(k - 2);
    int name_x = x - 4 * static_cast<int>(name.size());
    int position_x = x - 32;
    if (first) {
        name = g.n == 2 && g.y[2] < 0 ? "DIR" : "REF";
        name_x = x - 12;
        position_x = x - 4;
    } else if (k >= 3 && x < layout.x[i - 1] + 40) {
        position_x = x - 8 * static_cast<int>(previous_position.size()) + 16;
    }
    screen.text(name_x, row, name);
    screen.text_rotated(x - 8, yagi::to_pixel(237 * style.j),
                        antenna_length_text(2 * g.h[i + 1], input.units_code), 1, style.label);
    screen.text(position_x, row + 10, position);
    return position;
}

void draw_bottom_texts(GraphScreen& screen, const AntennaDrawingInput& input,
                       const AntennaLayout& layout, const AntennaStyle& style) {
    const UnitLabels labels = unit_labels(input.units_code);
    const double row = 440 * style.j;
    if (input.geometry.n <= 10) {
        screen.text_rotated(0, yagi::to_pixel(237 * style.j + 38) + 20,
                            "ELEMENT LENGTH (" + std::string(labels.length) + ")", 1, style.label);
        screen.text(234, row, "ELEMENT POSITION (" + std::string(labels.position) + ")");
    }
    screen.text(480, row,
                "CG = " + antenna_position_text(layout.balance_metres, input.units_code) + " " +
                    labels.position);
}

}  // namespace

std::string antenna_length_text(double metres, const std::string& units_code) {
    const double m = metres + kTextOffset;
    if (units_code == "M") {
        return cut_text(m, 3);
    }
    if (units_code == "I") {
        return cut_text(m * 12.0 / kFeet, 3);
    }
    if (units_code == "C") {
        return cut_text(m * 100.0, 3);
    }
    return cut_text(m / kFeet, 3);
}

std::string antenna_position_text(double metres, const std::string& units_code) {
    const double m = metres + kTextOffset;
    if (units_code == "M") {
        return cut_text(m, 2);
    }
    if (units_code == "I") {
        return cut_text(m * 12.0 / kFeet / 12.0, 2);
    }
    if (units_code == "C") {
        return cut_text(m * 100.0, 2);
    }
    return cut_text(m / kFeet, 2);
}

AntennaLayout antenna_layout(const AntennaDrawingInput& input, double j) {
    const yagi::EngineGeometry& g = input.geometry;
    const double f = input.frequency != 0.0 ? input.frequency : input.band_centre;
    AntennaLayout l;
    l.half_wavelength = yagi::checked_divide(150.0, f);
    l.half_boom = 140.0 * g.y[static_cast<std::size_t>(g.n)] / l.half_wavelength;
    if (l.half_boom > kMaxHalfBoom) {
        l.half_wavelength = l.half_wavelength * l.half_boom / kMaxHalfBoom;
        l.half_boom = kMaxHalfBoom;
    }
    const double y_per_pixel = l.half_wavelength;
    double sum = 0.0;
    for (int k = 1; k <= g.n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        l.x.push_back(yagi::to_pixel(280.0 * g.y[i] / y_per_pixel + 320.0 - l.half_boom));
        l.half_length.push_back(yagi::to_pixel(280.0 * g.h[i] * j / y_per_pixel));
        sum += g.y[i] / y_per_pixel;
    }
    const double mean = sum / g.n;
    l.balance_x = yagi::to_pixel(320.0 - l.half_boom - 3.0 + 280.0 * mean);
    l.balance_metres = (l.balance_x + 3 - (320.0 - l.half_boom)) * y_per_pixel / 280.0;
    return l;
}

void draw_antenna(GraphScreen& screen, const AntennaDrawingInput& input) {
    const AntennaStyle style = antenna_style(screen);
    const AntennaLayout layout = antenna_layout(input, style.j);
    const double j = style.j;
    if (!input.file_name.empty()) {
        screen.print(style.bottom_row, 57, "Filename: " + input.file_name, style.text);
    }
    screen.print(style.bottom_row, 1, " ARGELON 3.0", style.text);
    for (const int y : {239, 240, 241}) {
        screen.line(320 - layout.half_boom, y * j, 320 + layout.half_boom, y * j, style.drawing);
    }
    std::string position;
    for (int k = 1; k <= input.geometry.n; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        screen.line(layout.x[i], 240 * j - layout.half_length[i], layout.x[i],
                    240 * j + layout.half_length[i], style.drawing);
        if (input.geometry.n <= 10) {
            position = draw_element_labels(screen, input, layout, style, k, position);
        }
    }
    screen.text_rotated(layout.balance_x, yagi::to_pixel(237 * j + 38), "CG->", 1, style.label);
    draw_bottom_texts(screen, input, layout, style);
}

}  // namespace argelon
