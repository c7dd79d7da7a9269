#include "platform/graphics/bitmap_font.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/text_fonts.h"
#include "tests/platform/graphics/test_fonts.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

using test::test_fonts;

std::vector<std::uint8_t> rows_of(const BitmapFont& font, unsigned char code) {
    const auto g = font.glyph(code);
    return {g.begin(), g.end()};
}

// The same rows as a text, for sets of glyphs.
std::string glyph_key(const BitmapFont& font, unsigned char code) {
    const auto g = font.glyph(code);
    return {g.begin(), g.end()};
}

TEST(ConsoleFonts, ThreeCellHeightsWithTheVgaShapes) {
    const TextFonts& fonts = test_fonts();
    EXPECT_EQ(fonts.cell8.height(), 8);
    EXPECT_EQ(fonts.cell14.height(), 14);
    EXPECT_EQ(fonts.cell16.height(), 16);
    EXPECT_EQ(&fonts.for_cell_height(14), &fonts.cell14);
    EXPECT_THROW(fonts.for_cell_height(12), std::invalid_argument);
    // "A" of the VGA's 8x16 ROM font, as every VGA shows it.
    EXPECT_EQ(rows_of(fonts.cell16, 'A'),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6,
                                         0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00}));
}

TEST(ConsoleFonts, PcCharactersFindTheirGlyphsThroughTheUnicodeTable) {
    for (const BitmapFont* font :
         {&test_fonts().cell8, &test_fonts().cell14, &test_fonts().cell16}) {
        SCOPED_TRACE("font of " + std::to_string(font->height()) + " rows");
        std::set<std::string> seen;
        for (int code = 33; code <= 126; ++code) {
            EXPECT_TRUE(seen.insert(glyph_key(*font, static_cast<unsigned char>(code))).second)
                << "glyph of " << code << " repeats an earlier one";
        }
        // Omega (the Smith chart's ohm sign), degree, plus-minus, the vertical bar.
        for (unsigned char code : {234, 248, 241, 179}) {
            EXPECT_TRUE(seen.insert(glyph_key(*font, code)).second) << int{code};
        }
        EXPECT_EQ(rows_of(*font, ' '), std::vector<std::uint8_t>(font->height(), 0));
        EXPECT_EQ(rows_of(*font, 0), std::vector<std::uint8_t>(font->height(), 0));
        EXPECT_EQ(pc_character(234), U'\u03A9');
    }
}

// A PSF1 font of 256 glyphs, 2 rows each; glyph i has rows (i, 255 - i).
std::vector<std::uint8_t> psf1(bool with_table) {
    std::vector<std::uint8_t> b{0x36, 0x04, static_cast<std::uint8_t>(with_table ? 0x02 : 0x00), 2};
    for (int i = 0; i < 256; ++i) {
        b.push_back(static_cast<std::uint8_t>(i));
        b.push_back(static_cast<std::uint8_t>(255 - i));
    }
    if (with_table) {
        // Glyph 0 is "?", glyph 1 is "A" and Omega; every other glyph maps to nothing.
        auto add = [&](std::uint16_t u) {
            b.push_back(static_cast<std::uint8_t>(u & 0xFF));
            b.push_back(static_cast<std::uint8_t>(u >> 8));
        };
        add('?');
        add(0xFFFF);
        add('A');
        add(0x03A9);
        add(0xFFFE);  // a combining sequence: not a PC character
        add('B');
        add(0x0301);
        add(0xFFFF);
        for (int i = 2; i < 256; ++i) {
            add(0xFFFF);
        }
    }
    return b;
}

std::string bytes_text(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}

TEST(PsfFont, WithoutATableTheGlyphsAreInPcOrderAndGzipIsOptional) {
    test::TempDir dir;
    const auto path = dir.write("plain.psf", bytes_text(psf1(false)));
    const BitmapFont font = read_psf_font(path);
    EXPECT_EQ(font.height(), 2);
    EXPECT_EQ(rows_of(font, 'A'), (std::vector<std::uint8_t>{65, 190}));

    const std::string gz = (dir.path() / "packed.psf.gz").string();
    gzFile out = gzopen(gz.c_str(), "wb");
    const std::string raw = bytes_text(psf1(false));
    gzwrite(out, raw.data(), static_cast<unsigned>(raw.size()));
    gzclose(out);
    EXPECT_EQ(rows_of(read_psf_font(gz), 200), (std::vector<std::uint8_t>{200, 55}));
}

TEST(PsfFont, TheTableMapsUnicodeAndMissingCharactersShowTheQuestionMark) {
    test::TempDir dir;
    const BitmapFont font = read_psf_font(dir.write("t.psf", bytes_text(psf1(true))));
    const std::vector<std::uint8_t> glyph1{1, 254};
    const std::vector<std::uint8_t> glyph0{0, 255};
    EXPECT_EQ(rows_of(font, 'A'), glyph1);
    EXPECT_EQ(rows_of(font, 234), glyph1);  // Omega
    EXPECT_EQ(rows_of(font, 'B'), glyph0);  // only inside a sequence
    EXPECT_EQ(rows_of(font, 'Z'), glyph0);
}

TEST(PsfFont, MissingOrDamagedFilesAreClearErrors) {
    test::TempDir dir;
    std::vector<std::uint8_t> cut = psf1(false);
    cut.resize(300);
    const struct {
        std::string name;
        std::string content;
        bool write;
        std::string says;
    } cases[] = {
        {"absent.psf.gz", "", false, "No such file"},
        {"text.psf", "hello, this is not a font", true, "not a PSF console font"},
        {"cut.psf", bytes_text(cut), true, "cut short"},
    };
    for (const auto& c : cases) {
        const auto path = dir.path() / c.name;
        if (c.write) {
            dir.write(c.name, c.content);
        }
        try {
            read_psf_font(path);
            ADD_FAILURE() << c.name << " was read";
        } catch (const FontError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(path.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(TextFonts, AMissingFontNamesTheFileAndThePackage) {
    test::TempDir dir;
    try {
        load_text_fonts(dir.path());
        ADD_FAILURE() << "fonts loaded from an empty directory";
    } catch (const FontError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Uni2-VGA8.psf.gz"), std::string::npos) << what;
        EXPECT_NE(what.find("console-setup-linux"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace yagi
