#include "argelon/ui/display.h"

#include <gtest/gtest.h>

namespace argelon {
namespace {

TEST(DisplayTest, DetectionAndTheColourChoiceGiveTheGraphicsMode) {
    struct Case {
        bool colours;
        std::optional<int> forced;
        bool mono;
        bool graphics;
        int colour;
        int mode;
        int mode_after_mono;  // after Display/Monochrome
    };
    const Case cases[] = {
        {true, std::nullopt, false, true, 1, 12, 11},   // a colour terminal is a colour VGA
        {false, std::nullopt, false, true, 0, 11, 11},  // no colours: VGA, monochrome scheme
        {true, std::nullopt, true, true, 0, 11, 11},    // --mono
        {true, kEga, false, true, 1, 9, 10},
        {true, kCga, false, true, 1, 2, 2},
        {true, kHercules, false, true, 1, 2, 2},  // Hercules counts as the CGA class
        {true, kMonochromeText, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DisplayState d = detect_display(c.colours, c.forced, c.mono);
        EXPECT_EQ(d.graphics_available, c.graphics);
        EXPECT_EQ(d.colour, c.colour);
        EXPECT_EQ(d.graphicsMode, c.mode);
        choose_colour(d, 0);
        EXPECT_EQ(d.graphicsMode, c.mode_after_mono);
    }
}

TEST(DisplayTest, ModeConstants) {
    EXPECT_EQ(parse_display_class("hercules"), kHercules);
    EXPECT_FALSE(parse_display_class("VGA"));
    EXPECT_DOUBLE_EQ(vertical_scale(12), 2.4);
    EXPECT_DOUBLE_EQ(vertical_scale(10), 1.75);
    EXPECT_DOUBLE_EQ(vertical_scale(2), 1.0);
    EXPECT_EQ(graph_text_rows(11), 30);
    EXPECT_EQ(graph_text_rows(9), 25);
    EXPECT_TRUE(colour_text(9));
    EXPECT_FALSE(colour_text(11));
    EXPECT_EQ(mode_height(10), 350);
    EXPECT_FALSE(is_ega_vga(2));
}

}  // namespace
}  // namespace argelon
