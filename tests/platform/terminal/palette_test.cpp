// The colour each PC colour is shown with, by what the terminal offers.
#include "platform/terminal/palette.h"

#include <gtest/gtest.h>

#include <set>

namespace yagi {
namespace {

TEST(Palette, DepthFollowsTheNumberOfColours) {
    EXPECT_EQ(colour_depth(0), ColourDepth::kEight);
    EXPECT_EQ(colour_depth(8), ColourDepth::kEight);
    EXPECT_EQ(colour_depth(16), ColourDepth::kSixteen);
    EXPECT_EQ(colour_depth(88), ColourDepth::kSixteen);
    EXPECT_EQ(colour_depth(256), ColourDepth::k256);
    EXPECT_EQ(colour_depth(0x1000000), ColourDepth::kDirect);
}

TEST(Palette, EightAndSixteenColoursKeepTheAnsiOrder) {
    // ANSI: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
    constexpr int kExpected16[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(terminal_colour(pc, ColourDepth::kSixteen), kExpected16[pc]) << pc;
        EXPECT_EQ(terminal_colour(pc, ColourDepth::kEight), kExpected16[pc & 7]) << pc;
    }
}

TEST(Palette, TwoHundredFiftySixColoursTakeTheNearestToTheVgaValues) {
    // Worked by hand: the cube's levels are 0, 95, 135, 175, 215, 255 (index
    // 16 + 36r + 6g + b), the grey ramp's 8 + 10i (index 232 + i). VGA's 0xAA
    // is nearest 175 (level 3), 0x55 nearest 95 (level 1); grey 0xAAAAAA is
    // nearer ramp level 168 (248) than cube 175,175,175 (145), and 0x555555
    // nearer 88 (240) than 95,95,95 (59).
    constexpr int kExpected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                   240, 63, 83, 87, 203, 207, 227, 231};
    for (int pc = 0; pc < 16; ++pc)
        EXPECT_EQ(terminal_colour(pc, ColourDepth::k256), kExpected[pc]) << pc;
}

TEST(Palette, GreyAndBrightWhiteStayApartAtEveryDepthThatCanShowThem) {
    for (ColourDepth d : {ColourDepth::kSixteen, ColourDepth::k256, ColourDepth::kDirect}) {
        std::set<int> seen;
        for (int pc = 0; pc < 16; ++pc)
            seen.insert(terminal_colour(pc, d));
        EXPECT_EQ(seen.size(), 16U);
    }
}

TEST(Palette, DirectColourIsTheVgaValue) {
    EXPECT_EQ(terminal_colour(7, ColourDepth::kDirect), 0xAAAAAA);
    EXPECT_EQ(terminal_colour(6, ColourDepth::kDirect), 0xAA5500);
    EXPECT_EQ(terminal_colour(15, ColourDepth::kDirect), 0xFFFFFF);
}

}  // namespace
}  // namespace yagi
