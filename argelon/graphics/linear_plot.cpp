#include "argelon/graphics/linear_plot.h"

#include <algorithm>
#include <string>

#include "common/core/number_text.h"

namespace argelon {

namespace {

constexpr double kAxisX = 320.0;
constexpr double kTop = 8.0;
constexpr double kBottom = 188.0;
constexpr int kLeft = 50;
constexpr int kRight = 590;
constexpr double kMinus13Row = 47.0;

struct LinearLayout {
    double v = 1.0;
    double label_offset = 0.0;  // A
    int line = kPlainColour;    // c
    int u = 25;
    int scale = 1;  // m: 1 normal, 6 expanded
};

LinearLayout linear_layout(const GraphScreen& screen, const LinearPlotState& state) {
    LinearLayout l;
    l.v = screen.v();
    l.label_offset = l.v == 2.4 ? 1.0 : (l.v == 1.75 ? 0.5 : 0.0);
    l.line = screen.pick(14);
    l.u = screen.last_row();
    l.scale = state.expanded ? 6 : 1;
    return l;
}

// The frequency text cut after three decimals (".000" when it has no point).
std::string three_decimals(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text + ".000";
    }
    return text.substr(0, point + 4);
}

void draw_title(GraphScreen& screen, const LinearLayout& l, const PatternPlot& plot) {
    const bool h_plane = plot.grid.plane == PatternPlane::H;
    std::string title = std::string(h_plane ? "H" : "E") + "-PLANE PLOT";
    if (plot.stack.count > 1 && !h_plane) {
        title += " OF" + yagi::numtext(plot.stack.count) + " STACKED YAGIS";
        screen.print(l.u - 4, 32,
                     "SPACING " + yagi::format_mask("#.###", plot.stack.spacing) + " W/L");
    }
    title += " - FREQUENCY = " + three_decimals(plot.frequency_text) + " MHZ";
    screen.text(320 - 4 * static_cast<int>(title.size()), 0, title);
}

void draw_scale_labels(GraphScreen& screen, const LinearLayout& l, const GraphStamp& stamp) {
    const double v = l.v;
    const double a = l.label_offset;
    struct DbLabel {
        const char* text;
        double y;
    };
    const DbLabel db_labels[] = {{"  0", 5 * v + 4 * a},   {" -3", 14 * v + 4 * a},
                                 {"-10", 35 * v + 4 * a},  {"-20", 65 * v + 4 * a},
                                 {"-30", 95 * v + 4 * a},  {"-40", 125 * v + 4 * a},
                                 {"-50", 155 * v + 4 * a}, {"-60", 180 * v + 16 * a}};
    for (const DbLabel& label : db_labels) {
        screen.text(24, label.y, label.text);
        screen.text(592, label.y, label.text);
    }
    struct AngleLabel {
        int x;
        const char* normal;
        const char* expanded;
    };
    static constexpr AngleLabel kAngles[] = {
        {316, "0", "0"},      {357, "30", "5"},   {259, "-30", "-5"},  {402, "60", "10"},
        {215, "-60", "-10"},  {447, "90", "15"},  {169, "-90", "-15"}, {488, "120", "20"},
        {120, "-120", "-20"}, {534, "150", "25"}, {75, "-150", "-25"}, {579, "180", "30"},
        {30, "-180", "-30"}};
    for (const AngleLabel& label : kAngles) {
        screen.text(label.x, 190 * v, l.scale == 1 ? label.normal : label.expanded);
    }
    screen.text(610, 190 * v, "DEG");
    screen.text(1, 95 * v, "DB");
    screen.text(52, 180 * v + 10 * a, "ARGELON 3.0");
    screen.text(508, 180 * v + 10 * a, stamp.date);
}

void draw_grid(GraphScreen& screen, const LinearLayout& l) {
    const double v = l.v;
    for (int x = kLeft; x <= kRight; x += 45) {
        for (int y = static_cast<int>(kTop); y <= static_cast<int>(kBottom); y += 2) {
            screen.dot(x, y * v, l.line);
        }
    }
    screen.line(kLeft, kBottom * v, kRight, kBottom * v, l.line);
    screen.line(kLeft, kTop * v, kRight, kTop * v, l.line);
    screen.line(kLeft, kTop * v, kLeft, kBottom * v, l.line);
    screen.line(kRight, kTop * v, kRight, kBottom * v, l.line);
    screen.line(kAxisX, kTop * v, kAxisX, kBottom * v, l.line);
    for (const double y : {38.0, 68.0, 98.0, 128.0, 158.0, 17.0}) {
        for (int x = kLeft; x <= kRight; x += 3) {
            screen.dot(x, y * v, l.line);
        }
    }
}

void draw_texts(GraphScreen& screen, const LinearLayout& l, const PatternPlot& plot) {
    screen.print(
        l.u - 3, 30,
        "NORMALIZED AT " + yagi::format_mask("##.##", plot.grid.normalising_gain) + " DBI");
    if (!plot.file_name.empty()) {
        const std::string text = "FILE: " + name_without_extension(plot.file_name);
        const double col = 40.0 - static_cast<double>(text.size()) / 2.0;
        screen.print(l.u - 2, static_cast<int>(yagi::round_even(col)), text);
    }
}

void draw_curve(GraphScreen& screen, const LinearLayout& l, const PatternPlot& plot) {
    const PatternGrid& grid = plot.grid;
    const bool h_plane = grid.plane == PatternPlane::H;
    // The loop limits: q and r of the grid, a sixth of them in the expanded view.
    const double q = h_plane ? 1 : 179;
    const double r = h_plane ? 179 : 1;
    int last = 0;
    if (l.scale == 1) {
        last = static_cast<int>(h_plane ? r : q);
    } else {
        last = static_cast<int>(yagi::round_even(h_plane ? r / 6 : q / 6));
    }
    const double step = 1.5 * l.scale;
    for (int j = 0; j < last; ++j) {
        const double g1 = h_plane ? grid.at(0, j) : grid.at(j, 0);
        const double g2 = h_plane ? grid.at(0, j + 1) : grid.at(j + 1, 0);
        const double y1 = linear_plot_row(g1, grid.normalising_gain) * l.v;
        const double y2 = linear_plot_row(g2, grid.normalising_gain) * l.v;
        screen.line(kAxisX + step * j, y1, kAxisX + step * (j + 1), y2, l.line);
        if (!plot.stack.ground) {
            screen.line(kAxisX - step * j, y1, kAxisX - step * (j + 1), y2, l.line);
        }
    }
}

void draw_minus13_line(GraphScreen& screen, const LinearLayout& l, bool erase) {
    const double y = kMinus13Row * l.v;
    for (int x = 51; x <= 588; x += 3) {
        screen.dot(x, y, erase ? 0 : l.line);
    }
    const int label_y = yagi::to_pixel(44 * l.v + 4 * l.label_offset);
    if (erase) {
        screen.canvas().fill_box(24, label_y - 1, 49, label_y + 6, 0);
        screen.canvas().fill_box(591, label_y - 1, 616, label_y + 6, 0);
    } else {
        screen.text(24, label_y, "-13");
        screen.text(592, label_y, "-13");
    }
}

}  // namespace

double linear_plot_row(double gain, double normalising_gain) {
    return std::min(3.0 * (normalising_gain - gain) + kTop, kBottom);
}

void draw_linear_plot(GraphScreen& screen, const PatternPlot& plot, const GraphStamp& stamp,
                      LinearPlotState& state) {
    const LinearLayout l = linear_layout(screen, state);
    screen.canvas().clear();
    state.line_shown = false;
    draw_title(screen, l, plot);
    draw_scale_labels(screen, l, stamp);
    draw_grid(screen, l);
    draw_texts(screen, l, plot);
    draw_curve(screen, l, plot);
}

bool linear_plot_key(GraphScreen& screen, const PatternPlot& plot, const GraphStamp& stamp,
                     LinearPlotState& state, char key) {
    if (key == 'S' || key == 's') {
        state.expanded = !state.expanded;
        draw_linear_plot(screen, plot, stamp, state);
        return true;
    }
    if (key == 'Z' || key == 'z') {
        draw_minus13_line(screen, linear_layout(screen, state), state.line_shown);
        state.line_shown = !state.line_shown;
        return true;
    }
    return false;
}

}  // namespace argelon
