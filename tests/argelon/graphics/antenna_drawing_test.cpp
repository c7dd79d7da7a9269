#include "argelon/graphics/antenna_drawing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/argelon/graphics/plot_test_support.h"
#include "tests/support/run_time_error.h"

namespace argelon::testing {
namespace {

// Elements as (half-length, position) in metres, metric units, drawn at 14 MHz:
// half a wavelength Y = 150 / 14 = 10.714 m.
AntennaDrawingInput antenna_of(std::initializer_list<std::pair<double, double>> elements) {
    AntennaDrawingInput input;
    int k = 0;
    for (const auto& [h, y] : elements) {
        ++k;
        input.geometry.h[static_cast<std::size_t>(k)] = h;
        input.geometry.y[static_cast<std::size_t>(k)] = y;
        input.geometry.a[static_cast<std::size_t>(k)] = 0.01;
    }
    input.geometry.n = k;
    input.units_code = "M";
    input.band_centre = 14.2;
    input.frequency = 14.0;
    return input;
}

TEST(AntennaDrawing, TwoElementsCentredWithLabelsAndTheBalancePointHalfway) {
    const AntennaDrawingInput input = antenna_of({{5.3, 0.0}, {5.1, 2.0}});
    const AntennaLayout l = antenna_layout(input, 1.0);
    // a = 140 x 2 / 10.714 = 26.13; x = 280 y / Y + 320 - a; p = 280 h / Y.
    EXPECT_NEAR(l.half_boom, 26.1333, 1e-4);
    EXPECT_EQ(l.x, (std::vector<int>{294, 346}));
    EXPECT_EQ(l.half_length, (std::vector<int>{139, 133}));
    EXPECT_EQ(l.x[0] + l.x[1], 640) << "centred";
    // Mean position 1 m: column 320 - a - 3 + 280 x 0.0933 = 317, read back as 1 m.
    EXPECT_EQ(l.balance_x, 317);
    EXPECT_NEAR(l.balance_metres, 1.0, 1e-9);

    TestScreen t(12);
    draw_antenna(t.screen, input);
    const yagi::Canvas& c = t.canvas;
    for (const int y : {239, 240, 241}) {
        EXPECT_EQ(c.point(294, y), 14);
        EXPECT_EQ(c.point(346, y), 14);
        EXPECT_EQ(c.point(293, y), 0);
    }
    EXPECT_EQ(c.point(294, 240 - 139), 14);  // element 1 from 240 - p to 240 + p
    EXPECT_EQ(c.point(294, 240 + 139), 14);
    EXPECT_EQ(c.point(294, 240 + 140), 0);
    // Labels below each element (row 244 + p), lengths rotated ending at row 237.
    EXPECT_TRUE(shows_graph_text(c, 282, 383, "REF"));
    EXPECT_TRUE(shows_graph_text(c, 290, 393, "0"));
    EXPECT_TRUE(shows_graph_text(c, 338, 377, "DE"));
    EXPECT_TRUE(shows_graph_text(c, 314, 387, " 2.00"));
    EXPECT_TRUE(shows_graph_text(c, 286, 237, " 10.600", 1));
    EXPECT_TRUE(shows_graph_text(c, 338, 237, " 10.200", 1));
    EXPECT_TRUE(shows_graph_text(c, 317, 275, "CG->", 1));  // ending at 237 + 38
    EXPECT_TRUE(shows_graph_text(c, 0, 295, "ELEMENT LENGTH (M.)", 1));
    EXPECT_TRUE(shows_graph_text(c, 234, 440, "ELEMENT POSITION (M.)"));
    EXPECT_TRUE(shows_graph_text(c, 480, 440, "CG =  1.00 M."));
    EXPECT_EQ(cell_text(c, 30, 1, 12), " ARGELON 3.0");
    EXPECT_EQ(cell_colours(c, 30, 2), std::set<int>{3});
}

TEST(AntennaDrawing, ANegativeDrivenPositionMakesElementOneADirector) {
    const AntennaDrawingInput input = antenna_of({{5.0, 0.0}, {5.1, -2.0}});
    TestScreen t(12);
    draw_antenna(t.screen, input);
    const AntennaLayout l = antenna_layout(input, 1.0);
    EXPECT_TRUE(
        shows_graph_text(t.canvas, l.x[0] - 12, yagi::to_pixel(244 + l.half_length[0]), "DIR"));
}

TEST(AntennaDrawing, ElevenElementsShowNoLabels) {
    AntennaDrawingInput input = antenna_of({});
    for (int k = 1; k <= 11; ++k) {
        input.geometry.h[static_cast<std::size_t>(k)] = 5.0 - 0.05 * k;
        input.geometry.y[static_cast<std::size_t>(k)] = 1.2 * (k - 1);
    }
    input.geometry.n = 11;
    TestScreen t(12);
    draw_antenna(t.screen, input);
    const AntennaLayout l = antenna_layout(input, 1.0);
    // Every label of mode 12 is colour 12: here only "CG->" and the "CG = " line.
    std::set<Pixel> expected = graph_text_pixels(12, l.balance_x, 275, "CG->", 1);
    expected.merge(graph_text_pixels(
        12, 480, 440, "CG = " + antenna_position_text(l.balance_metres, "M") + " M."));
    EXPECT_EQ(pixels_of_colour(t.canvas, 12), expected);
    EXPECT_EQ(pixels_of_colour(t.canvas, 14).size() > 11 * 100, true) << "boom and elements";
}

TEST(AntennaDrawing, ABoomLongerThanAWavelengthFillsFortyToSixHundred) {
    AntennaDrawingInput input = antenna_of({});
    for (int k = 1; k <= 11; ++k) {
        input.geometry.h[static_cast<std::size_t>(k)] = 5.0;
        input.geometry.y[static_cast<std::size_t>(k)] = 3.0 * (k - 1);
    }
    input.geometry.n = 11;
    const AntennaLayout l = antenna_layout(input, 1.0);
    // a = 140 x 30 / 10.714 = 392 > 280: Y grows to 10.714 x 392 / 280 = 15 m.
    EXPECT_EQ(l.half_boom, 280);
    EXPECT_NEAR(l.half_wavelength, 15.0, 1e-9);
    EXPECT_EQ(l.x.front(), 40);
    EXPECT_EQ(l.x.back(), 600);
    EXPECT_EQ(l.half_length.front(), 93);  // 280 x 5 / 15 = 93.3
}

TEST(AntennaDrawing, PositionOfACloseElementShiftsByThePreviousText) {
    const AntennaDrawingInput input = antenna_of({{5.3, 0.0}, {5.1, 1.0}, {4.9, 2.0}, {4.8, 2.5}});
    const AntennaLayout l = antenna_layout(input, 1.0);
    // a = 140 x 2.5 / 10.714 = 32.67: x = 287, 313, 340, 353.
    ASSERT_EQ(l.x, (std::vector<int>{287, 313, 340, 353}));
    TestScreen t(12);
    draw_antenna(t.screen, input);
    // Element 4 stands less than 40 columns right of element 3: its position
    // goes to x - 8 x LEN(" 2.00") + 16 = 329, not x - 32.
    const int row4 = yagi::to_pixel(244 + l.half_length[3]) + 10;
    EXPECT_TRUE(shows_graph_text(t.canvas, 329, row4, " 2.50"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 345, yagi::to_pixel(244 + l.half_length[3]),
                                 "D2"));  // x - 4 x LEN
}

TEST(AntennaText, UnitsAndCuts) {
    struct Case {
        const char* units;
        double metres;
        const char* length;
        const char* position;
    };
    // metres + 0.00001, converted (0.3048 as the single-precision value), cut after
    // 3 or 2 decimals; "I" gives lengths in inches and positions in feet.
    const Case cases[] = {
        {"M", 1.0, " 1.000", " 1.00"},       {"E", 1.0, " 3.280", " 3.28"},
        {"I", 1.0, " 39.370", " 3.28"},      {"C", 1.0, " 100.001", " 100.00"},
        {"M", 2.3456789, " 2.345", " 2.34"}, {"M", 0.5, " .500", " .50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(antenna_length_text(c.metres, c.units), c.length) << c.units << c.metres;
        EXPECT_EQ(antenna_position_text(c.metres, c.units), c.position) << c.units << c.metres;
    }
}

TEST(AntennaDrawing, OtherModesScaleRowsByJ) {
    const AntennaDrawingInput input = antenna_of({{5.3, 0.0}, {5.1, 2.0}});
    TestScreen ega(9);
    draw_antenna(ega.screen, input);
    // J = 175 / 240: boom rows 239, 240, 241 become 174, 175, 176.
    for (const int y : {174, 175, 176}) {
        EXPECT_EQ(ega.canvas.point(320, y), 14) << y;
    }
    EXPECT_EQ(ega.canvas.point(320, 177), 0);
    EXPECT_EQ(cell_text(ega.canvas, 25, 1, 12), " ARGELON 3.0");
    TestScreen cga(2);
    draw_antenna(cga.screen, input);
    EXPECT_EQ(cga.canvas.point(320, 100), 1);  // 240 x 100 / 240
}

TEST(AntennaDrawing, NoFrequencyAtAllIsADivisionByZero) {
    AntennaDrawingInput input = antenna_of({{5.3, 0.0}, {5.1, 2.0}});
    input.frequency = 0;
    input.band_centre = 0;
    TestScreen t(12);
    EXPECT_RUN_TIME_ERROR(draw_antenna(t.screen, input), yagi::kDivisionByZero);
    input.band_centre = 14.0;  // F = 0 falls back to the band centre F(2)
    EXPECT_EQ(antenna_layout(input, 1.0).x, (std::vector<int>{294, 346}));
}

}  // namespace
}  // namespace argelon::testing
