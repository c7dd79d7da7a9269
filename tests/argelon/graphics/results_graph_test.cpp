#include "argelon/graphics/results_graph.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/argelon/graphics/plot_test_support.h"

namespace argelon::testing {
namespace {

// 21 steps from 14.0 MHz in 0.02 MHz steps with the given values.
ResultTable results_of(const std::function<ResultRow(int step)>& row) {
    ResultTable t;
    t.n = 21;
    for (int i = 1; i <= 21; ++i) {
        t.row(i) = row(i);
        t.row(i).frequency = 14.0 + 0.02 * (i - 1);
    }
    return t;
}

ResultTable flat(double gain, double fb, double vswr) {
    return results_of([=](int) { return ResultRow{0, gain, fb, vswr}; });
}

TEST(ResultsScale, TopsOfTheGainAndFbScales) {
    struct Case {
        double gain, fb;
        double gain_top, fb_top;
    };
    // GT = INT(largest gain + 1); FT = INT(largest F/B / 10 + 1) x 10.
    const Case cases[] = {
        {7.3, 23.4, 8, 30}, {7.0, 15, 8, 20}, {6.99, 9.99, 7, 10}, {12.5, 30, 13, 40}};
    for (const Case& c : cases) {
        const ResultsScale s = results_scale(flat(c.gain, c.fb, 1.5));
        EXPECT_EQ(s.gain_top, c.gain_top) << c.gain;
        EXPECT_EQ(s.fb_top, c.fb_top) << c.fb;
    }
}

TEST(ResultsGraph, FbLabelsDownToZero) {
    struct Case {
        double fb;
        std::vector<std::string> labels;  // rows 0..4, "" for none
    };
    const Case cases[] = {{23.4, {"30", "20", "10", "0", ""}},
                          {15, {"20", "10", "0", "", ""}},
                          {5, {"10", "0", "", "", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fb);
        TestScreen t(12);
        draw_results_graph(t.screen, flat(7.3, c.fb, 1.5), "");
        for (int j = 0; j <= 4; ++j) {
            const int y = 16 + 100 * j;
            if (c.labels[static_cast<std::size_t>(j)].empty()) {
                for (int x = 622; x < 640; ++x) {
                    for (int dy = 0; dy < 8; ++dy) {
                        EXPECT_NE(t.canvas.point(x, y + dy), 12) << "row " << j;
                    }
                }
            } else {
                EXPECT_TRUE(
                    shows_graph_text(t.canvas, 622, y, c.labels[static_cast<std::size_t>(j)]))
                    << "row " << j;
            }
        }
        EXPECT_TRUE(shows_graph_text(t.canvas, 2, 16, "8"));
        EXPECT_TRUE(shows_graph_text(t.canvas, 2, 416, "4"));
        EXPECT_TRUE(shows_graph_text(t.canvas, 308, 216, "3:1"));
    }
}

TEST(ResultsGraph, FrequencyLabelsWithThreeDecimals) {
    const std::pair<double, const char*> cases[] = {{14.2, "14.200"},
                                                    {28, "28.000"},
                                                    {14.0996, "14.100"},
                                                    {7.05, "7.050"},
                                                    {144.1234, "144.123"}};
    for (const auto& [f, text] : cases) {
        EXPECT_EQ(results_frequency_label(f), text) << f;
    }
    TestScreen t(12);
    draw_results_graph(t.screen, flat(7.3, 20, 1.5), "3EL20M.INP");
    // Row (184 - 2 k) v = 436.8, to 437.
    EXPECT_TRUE(shows_graph_text(t.canvas, 8, 437, "14.000"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 296, 437, "14.200"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 590, 437, "14.400"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 192, 461, "GAIN, VSWR, AND F/B vs. FREQUENCY"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 520, 461, "FILE: 3EL20M"));
}

TEST(ResultsGraph, CurvesClampAtTheFrameAndSkipSegmentsBeyondIt) {
    // Gain falls 0.5 dB a step from 10 dB: GT = 11, the frame spans 4 dB, so
    // steps 7 on (7 dB and less) lie on the bottom line B = 420. VSWR above 5
    // at steps 1 to 5, on the top line y = 20.
    const ResultTable r = results_of([](int i) {
        return ResultRow{0, 10.0 - 0.5 * (i - 1), 20.0, i <= 5 ? 7.0 : 1.5};
    });
    TestScreen t(12);
    draw_results_graph(t.screen, r, "");
    // Segments 7-8 ... 20-21 have both ends on B: no gain colour on row 420 after
    // step 7 (x = 20 + 30 x 6 = 200), where segment 6-7 comes down to the line.
    for (int x = 201; x <= 620; ++x) {
        EXPECT_NE(t.canvas.point(x, 420), 14) << x;
    }
    EXPECT_EQ(t.canvas.point(200, 420), 14) << "segment 6-7 comes down to the line";
    // VSWR segments 1-2 ... 4-5 lie wholly above the frame: none on row 20 before x = 140.
    for (int x = 20; x < 140; ++x) {
        EXPECT_NE(t.canvas.point(x, 20), 10) << x;
    }
    EXPECT_EQ(t.canvas.point(140, 20), 10) << "segment 5-6 starts on the top line";
    // Steps 6 on: VSWR 1.5 at y = 20 + 3.5 x 100.
    EXPECT_EQ(t.canvas.point(200, 370), 10);
}

TEST(ResultsGraph, TwoColourModesDrawTheGainThickAndTheGridInOneColour) {
    TestScreen t(11);
    draw_results_graph(t.screen, flat(7.5, 20, 1.5), "");
    // Gain 7.5 under GT = 8: y = 20 + 0.5 x 100 = 70, drawn on rows 69, 70 and 71.
    for (const int y : {69, 70, 71}) {
        EXPECT_EQ(t.canvas.point(400, y), 1) << y;
    }
    EXPECT_EQ(t.canvas.point(400, 72), 0);
    for (const int y : {3, 4, 5}) {
        EXPECT_EQ(t.canvas.point(98, y), 1) << "legend row " << y;
    }
}

TEST(ResultsGraph, NeedsTwentyOneSteps) {
    ResultTable short_sweep = flat(7, 20, 1.5);
    short_sweep.n = 20;
    TestScreen t(12);
    EXPECT_THROW(draw_results_graph(t.screen, short_sweep, ""), std::invalid_argument);
}

}  // namespace
}  // namespace argelon::testing
