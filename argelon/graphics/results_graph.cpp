#include "argelon/graphics/results_graph.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/core/number_text.h"

namespace argelon {

namespace {

constexpr int kSteps = kMaxSweepSteps;
constexpr double kLeft = 20.0;
constexpr double kRight = 620.0;
constexpr double kTop = 20.0;

struct ResultsLayout {
    double v = 1.0;
    double bottom = 180.0;  // B
    double division = 40;   // s
    int k = 0;
    int gain = kPlainColour;
    int vswr = kPlainColour;
    int fb = kPlainColour;
    int grid = kPlainColour;
    bool colour = false;
};

ResultsLayout results_layout(const GraphScreen& screen) {
    ResultsLayout l;
    l.v = screen.v();
    l.colour = screen.colour();
    if (l.v == 2.4) {
        l.bottom = 420;
        l.division = 100;
        l.k = 1;
    } else if (l.v == 1.75) {
        l.bottom = 308;
        l.division = 72;
    }
    l.gain = screen.pick(14);
    l.vswr = screen.pick(10);
    l.fb = screen.pick(5);
    l.grid = screen.pick(11);
    return l;
}

// A whole number as a label, without the blank of a positive number.
std::string whole_label(double value) {
    std::string text = yagi::numtext(value);
    return text.front() == ' ' ? text.substr(1) : text;
}

void draw_texts(GraphScreen& screen, const ResultsLayout& l, const std::string& file_name) {
    screen.text(192, 192 * l.v, "GAIN, VSWR, AND F/B vs. FREQUENCY");
    if (!file_name.empty()) {
        screen.text(520, 192 * l.v, "FILE: " + name_without_extension(file_name));
    }
    screen.text(0, 0, "GAIN (DBI)");
    screen.text(304, 0, "VSWR");
    screen.text(613, 0, "F/B");
    if (l.colour) {
        screen.line(88, 4, 108, 4, l.gain);
    } else {
        for (const int y : {3, 4, 5}) {
            screen.line(88, y, 108, y, l.gain);
        }
    }
    screen.line(340, 4, 360, 4, l.vswr);
    screen.line(588, 4, 608, 4, l.fb);
}

void draw_grid(GraphScreen& screen, const ResultsLayout& l) {
    const int dot_step = yagi::to_pixel(1.5 * l.v);
    for (int x = 20; x <= 590; x += 30) {
        for (int y = 20; y <= static_cast<int>(l.bottom); y += dot_step) {
            screen.dot(x, y, l.grid);
        }
    }
    screen.line(kLeft, l.bottom, kRight, l.bottom, l.grid);
    screen.line(kLeft, kTop, kRight, kTop, l.grid);
    for (const double x : {kLeft, kRight, 320.0}) {
        screen.line(x, kTop, x, l.bottom, l.grid);
    }
    for (int j = 0; j <= 4; ++j) {
        for (int x = 20; x <= 620; x += 3) {
            screen.dot(x, kTop + j * l.division, l.grid);
        }
    }
}

double step_x(int i) {
    return kLeft + 30.0 * (i - 1);
}

void draw_curves(GraphScreen& screen, const ResultsLayout& l, const ResultTable& results,
                 const ResultsScale& scale) {
    const double s = l.division;
    auto gain_y = [&](int i) {
        return std::min(kTop + (scale.gain_top - results.row(i).gain_dbi) * s, l.bottom);
    };
    auto fb_y = [&](int i) {
        return std::min(kTop + (scale.fb_top - results.row(i).fb_db) * s / 10.0, l.bottom);
    };
    auto vswr_y = [&](int i) { return std::max(kTop + (5.0 - results.row(i).vswr) * s, kTop); };
    for (int i = 2; i <= kSteps; ++i) {
        const double x1 = step_x(i - 1);
        const double x2 = step_x(i);
        const double g1 = gain_y(i - 1);
        const double g2 = gain_y(i);
        if (!(g1 == l.bottom && g2 == l.bottom)) {
            if (l.colour) {
                screen.line(x1, g1, x2, g2, l.gain);
            } else {
                for (const double d : {0.0, -1.0, 1.0}) {
                    screen.line(x1, g1 + d, x2, g2 + d, l.gain);
                }
            }
        }
        const double f1 = fb_y(i - 1);
        const double f2 = fb_y(i);
        if (!(f1 == l.bottom && f2 == l.bottom)) {
            screen.line(x1, f1, x2, f2, l.fb);
        }
        const double w1 = vswr_y(i - 1);
        const double w2 = vswr_y(i);
        if (!(w1 == kTop && w2 == kTop)) {
            screen.line(x1, w1, x2, w2, l.vswr);
        }
    }
}

void draw_scale_labels(GraphScreen& screen, const ResultsLayout& l, const ResultTable& results,
                       const ResultsScale& scale) {
    static constexpr const char* kVswrLabels[] = {"5:1", "4:1", "3:1", "2:1", "1:1"};
    for (int j = 0; j <= 4; ++j) {
        const double y = 16 + j * l.division;
        screen.text(2, y, whole_label(scale.gain_top - j));
        const double fb = scale.fb_top - 10.0 * j;
        if (j <= 1 || fb >= 0) {
            screen.text(622, y, whole_label(fb));
        }
        screen.text(308, y, kVswrLabels[j]);
    }
    const double row = (184 - 2 * l.k) * l.v;
    screen.text(8, row, results_frequency_label(results.row(1).frequency));
    screen.text(296, row, results_frequency_label(results.row(11).frequency));
    screen.text(590, row, results_frequency_label(results.row(21).frequency));
}

}  // namespace

ResultsScale results_scale(const ResultTable& results) {
    double gain = results.row(1).gain_dbi;
    double fb = results.row(1).fb_db;
    for (int i = 2; i <= kSteps; ++i) {
        gain = std::max(gain, results.row(i).gain_dbi);
        fb = std::max(fb, results.row(i).fb_db);
    }
    return {std::floor(gain + 1.0), std::trunc(fb / 10.0 + 1.0) * 10.0};
}

std::string results_frequency_label(double frequency) {
    const double rounded = std::floor(frequency * 1000.0 + 0.5) / 1000.0;
    std::string text = yagi::numtext(rounded);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text + ".000";
    }
    while (text.size() - point - 1 < 3) {
        text += '0';
    }
    return text;
}

void draw_results_graph(GraphScreen& screen, const ResultTable& results,
                        const std::string& file_name) {
    if (results.n != kSteps) {
        throw std::invalid_argument("the graph of results needs a sweep of 21 steps");
    }
    const ResultsLayout l = results_layout(screen);
    const ResultsScale scale = results_scale(results);
    draw_texts(screen, l, file_name);
    draw_grid(screen, l);
    draw_curves(screen, l, results, scale);
    draw_scale_labels(screen, l, results, scale);
}

}  // namespace argelon
