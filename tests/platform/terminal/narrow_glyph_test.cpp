// Characters the locale cannot write: frames, shadows and arrows come from the
// terminal's line-drawing set, or as plain ASCII where it has none.
#include "platform/terminal/narrow_glyph.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminal.h"

namespace yagi {
namespace {

TEST(NarrowGlyph, TheLocalesOwnCharacterWhenItCanWriteIt) {
    EXPECT_EQ(choose_glyph(U'\u2500', true, true), Glyph(WideGlyph{U'\u2500'}));
    EXPECT_EQ(choose_glyph(U'\u00E9', true, false), Glyph(WideGlyph{U'\u00E9'}));
}

struct GlyphCase {
    int pc_code;
    char letter;  // in the line-drawing set
    char plain;   // where the terminal has no such set
};

class FrameGlyph : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(FrameGlyph, LineDrawingSetFirstThenPlainText) {
    const char32_t ch = pc_char(GetParam().pc_code);
    EXPECT_EQ(choose_glyph(ch, false, true), Glyph(LineDrawingGlyph{GetParam().letter}));
    EXPECT_EQ(choose_glyph(ch, false, false), Glyph(PlainGlyph{GetParam().plain}));
}

INSTANTIATE_TEST_SUITE_P(
    WindowsMenusAndShadows, FrameGlyph,
    ::testing::Values(
        // single frame: corners, lines, tees
        GlyphCase{218, 'l', '+'}, GlyphCase{191, 'k', '+'}, GlyphCase{192, 'm', '+'},
        GlyphCase{217, 'j', '+'}, GlyphCase{196, 'q', '-'}, GlyphCase{179, 'x', '|'},
        GlyphCase{195, 't', '+'}, GlyphCase{180, 'u', '+'},
        // double frame: the set's single lines
        GlyphCase{201, 'l', '+'}, GlyphCase{187, 'k', '+'}, GlyphCase{200, 'm', '+'},
        GlyphCase{188, 'j', '+'}, GlyphCase{205, 'q', '='}, GlyphCase{186, 'x', '|'},
        GlyphCase{204, 't', '+'}, GlyphCase{185, 'u', '+'},
        // shades and block
        GlyphCase{176, 'a', ':'}, GlyphCase{177, 'a', '#'}, GlyphCase{219, '0', '#'},
        // arrows of scroll bars and lists
        GlyphCase{24, '-', '^'}, GlyphCase{25, '.', 'v'}, GlyphCase{26, '+', '>'},
        GlyphCase{27, ',', '<'}, GlyphCase{30, '-', '^'}, GlyphCase{31, '.', 'v'}));

TEST(NarrowGlyph, EveryBoxDrawingCharacterOfThePcSetHasALineAndAPlainForm) {
    for (int code = 179; code <= 218; ++code) {
        const char32_t ch = pc_char(code);
        EXPECT_NE(line_drawing_letter(ch), 0) << code;
        EXPECT_NE(std::string("+-|=").find(plain_stand_in(ch)), std::string::npos) << code;
    }
}

TEST(NarrowGlyph, EveryPcCharacterHasAPrintableStandIn) {
    for (int code = 1; code <= 255; ++code) {
        const char plain = plain_stand_in(pc_char(code));
        EXPECT_TRUE(plain >= ' ' && plain < 127) << code;
        if ((code < 32 || code >= 127) && code != 255) {  // 255 is the no-break space
            EXPECT_NE(plain, ' ') << code;
            if (code != 168) {  // the inverted question mark stands in as '?'
                EXPECT_NE(plain, '?') << code;
            }
        }
    }
}

TEST(NarrowGlyph, CharactersWithoutALineFormFallBackToPlainText) {
    // The menus' check mark (PC 175) and letters with accents.
    EXPECT_EQ(choose_glyph(pc_char(175), false, true), Glyph(PlainGlyph{'>'}));
    EXPECT_EQ(choose_glyph(pc_char(130), false, true), Glyph(PlainGlyph{'e'}));
    EXPECT_EQ(choose_glyph(U'\u4E00', false, true), Glyph(PlainGlyph{'?'}));
    EXPECT_EQ(choose_glyph(U'A', false, false), Glyph(PlainGlyph{'A'}));
}

}  // namespace
}  // namespace yagi
