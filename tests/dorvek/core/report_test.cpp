/*
 * Checks the report a design produces on screen and on paper. summary_lines gives the summary
 * rows, element_table splits the element drawing into pages, and print_out gives the CRLF bytes
 * for the printer with its own masks. Designs come from small_design (144 MHz, 2.2 wavelengths, 8
 * directors, 10 elements) or from design_with, which cuts the boom just past a chosen director.
 */
#include "dorvek/core/report_screens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dorvek/core/print_out.h"

namespace dorvek {
namespace {

// 144 MHz, a 2.2-wavelength boom, elements of 0.005 wavelength: 8 directors.
Design small_design(Mounting mounting = Mounting::Boomless) {
    DesignInputs in;
    in.frequency = 144;
    in.units = Units::Inches;
    in.mounting = mounting;
    in.boom_length = 2.2;
    // The boom diameter appears only in the through-boom summary and printout.
    in.boom_diameter = 0.02;
    in.element_diameter = 0.005;
    return compute_design(in);
}

// A design with `directors` directors exactly (the boom ends at the last one).
Design design_with(int directors) {
    DesignInputs in;
    in.frequency = 50;
    in.units = Units::Centimetres;
    // Director positions depend only on the director number, so the 39-wavelength placement gives
    // them. Adding 1e-9 makes the nth director fit, and the next one, a whole spacing further,
    // does not.
    in.boom_length = place_directors(39).position(directors) + 1e-9;
    in.element_diameter = 0.01;
    return compute_design(in);
}

// The piece after the last "\r\n" is always pushed. Text ending in a line end yields a final "",
// and text without one yields its last line.
std::vector<std::string> split_crlf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    lines.push_back(bytes.substr(start));
    return lines;
}

// Figures of the design from an independent calculation: U = 2.15912 wavelengths
// = 14.748 ft = 176.97 in = 449.51 cm; G_u + 2.14 = 13.95 dBi; d = 0.40982 in
// = 1.0409 cm.
TEST(SummaryScreenTest, LinesFromRowSix) {
    const std::vector<std::string> expected = {
        "         CENTER FREQUENCY  =  144  MHz",
        "         GAIN              = 13.9 dBi",
        "         DRIVE IMPEDANCE   =  200 OHMS (APPROX), WITH FOLDED DIPOLE D.E.",
        "         BOOM LENGTH:",
        "            REFLECTOR TO",
        "            LAST DIRECTOR  =  14.75 FT  =  177.0 IN. =  449.5 CM",
        "         TOTAL NUMBER OF ELEMENTS =  10",
        "         ELEMENT DIAMETERS:",
        "            DRIVEN           ANY DIAMETER",
        "            PARASITIC      = 0.410 IN. = 1.04 CM",
        "",
        "                          A non-metallic boom is used",
        "                                   ---OR---",
        "         Elements are mounted on insulators above or below a metal boom",
        "         with metal-to-metal spacing greater than the boom radius.",
    };
    // A boomless design gives 15 lines: the figures, a blank line and three mounting lines.
    EXPECT_EQ(summary_lines(small_design()), expected);
}

TEST(SummaryScreenTest, ThroughTheBoomShowsTheBoomDiameter) {
    // Db = 0.02 wavelength = 1.6393 in = 4.1638 cm.
    const std::vector<std::string> lines =
        summary_lines(small_design(Mounting::ThroughBoomInsulated));
    // Through the boom the summary is one line shorter. The boom diameter line and a blank take
    // index 6 and 7, and a single mounting line replaces the three.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[6], "         BOOM DIAMETER     =  1.639 IN. =   4.16 CM");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[13], "         Elements pass through and are insulated from a metal boom");
    EXPECT_EQ(summary_lines(small_design(Mounting::ThroughBoomUninsulated)).back(),
              "         Elements pass through and are NOT insulated from a metal boom");
}

TEST(ElementTableTest, RowsDrawEachElementAcrossTheBoom) {
    // The heading has four lines; a 10-element design fits one page of 10 rows.
    const ElementTableScreen t = element_table(small_design());
    ASSERT_EQ(t.heading.size(), 4u);
    EXPECT_EQ(t.heading[0],
              "             CUMULATIVE                                           ELEMENT");
    EXPECT_EQ(t.heading[3],
              "           CM        IN.                                       CM        IN.");
    ASSERT_EQ(t.pages.size(), 1u);
    ASSERT_EQ(t.pages[0].size(), 10u);
    // Reflector 0.476945 wavelength = 99.295 cm = 39.093 in; driven element at
    // S0 = 45.00 cm = 17.72 in, 98.249 cm = 38.681 in long; director 1 at
    // 61.95 cm = 24.39 in, 91.194 cm = 35.903 in long.
    EXPECT_EQ(t.pages[0][0],
              "          Ref        Ref      REFL ----------|----------     99.29      39.09");
    EXPECT_EQ(t.pages[0][1],
              "         45.00      17.72     D.E.  =========|=========      98.25      38.68");
    EXPECT_EQ(t.pages[0][2],
              "         61.95      24.39     D 1    --------|--------       91.19      35.90");
}

TEST(ElementTableTest, PagesBreakAfterDirectorFifteenThenEverySeventeen) {
    // 15 directors fill the first page; the second page is empty.
    const ElementTableScreen t15 = element_table(design_with(15));
    ASSERT_EQ(t15.pages.size(), 2u);
    EXPECT_EQ(t15.pages[0].size(), 17u);
    EXPECT_TRUE(t15.pages[1].empty());
    const ElementTableScreen t33 = element_table(design_with(33));
    ASSERT_EQ(t33.pages.size(), 3u);
    EXPECT_EQ(t33.pages[1].size(), 17u);  // directors 16 to 32
    EXPECT_EQ(t33.pages[2].size(), 1u);   // director 33
    EXPECT_EQ(t33.pages[2][0].substr(30, 4), "D 33");
    for (const auto& page : t33.pages) {
        // No page may have more rows than the screen band from kTablePageRow to kTableLastRow.
        EXPECT_LE(static_cast<int>(page.size()), kTableLastRow - kTablePageRow + 1);
        // Every bar crosses the boom at column 46, directors 9 and 10 alike.
        for (const std::string& row : page) {
            // Index 45 is column 46, where every element's bar crosses the boom.
            EXPECT_EQ(row[45], '|') << row;
            EXPECT_LE(row.size(), 80u) << row;
        }
    }
    // The label field is padded so one- and two-digit director numbers leave the bar in the same
    // column.
    EXPECT_EQ(t33.pages[0][10].substr(30, 8), "D 9    -");
    EXPECT_EQ(t33.pages[0][11].substr(30, 8), "D 10   -");
}

TEST(PrintOutTest, BytesForThePrinter) {
    const std::string bytes = print_out(small_design());
    const std::vector<std::string> lines = split_crlf(bytes);
    const std::string stars(80, '*');
    // The printout starts with a line end, then an 80-star rule and the title.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], stars);
    EXPECT_EQ(lines[2], "                             DORVEK ANTENNA DESIGN");
    // The closing rule has no line end after it, so split_crlf returns it as the last piece.
    EXPECT_EQ(lines.back(), stars);  // sent without a line end
    EXPECT_EQ(lines[lines.size() - 2], "");
    for (const std::string& l : lines) {
        EXPECT_LE(l.size(), 80u) << l;
        EXPECT_EQ(l.find('\n'), std::string::npos);
    }
    auto has = [&](const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    // Paper masks: one boom digit less, inches with three decimals in the table.
    EXPECT_TRUE(has("            LAST DIRECTOR  = 14.75 FT  = 177.0 IN. =  449.5 CM"));
    EXPECT_TRUE(has("         A non-metallic boom is used ---OR---"));
    EXPECT_TRUE(has("         with metal-to-metal spacing greater than the boom radius"));
    EXPECT_TRUE(
        has("            Ref      Ref      REFL ----------|----------     99.29     39.093"));
    EXPECT_TRUE(
        has("          45.00     17.716    D.E.  =========|=========      98.25     38.681"));
    EXPECT_TRUE(
        has("          61.95     24.392    D 1    --------|--------       91.19     35.903"));
    // Nine lines consist of nothing but the boom bar at column 46.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(45, ' ') + "|"), 9);
    // The element count line of the screen summary is not printed.
    EXPECT_FALSE(has("         TOTAL NUMBER OF ELEMENTS =  10"));
}

TEST(PrintOutTest, ThroughTheBoomPrintsDiameterAndOneNoteLine) {
    const std::vector<std::string> lines =
        split_crlf(print_out(small_design(Mounting::ThroughBoomUninsulated)));
    auto at =
        std::find(lines.begin(), lines.end(), "         BOOM DIAMETER     = 1.639 IN. = 4.16 CM");
    ASSERT_NE(at, lines.end());
    // As on the screen, a blank line follows the boom diameter.
    EXPECT_EQ(*(at + 1), "");
    auto note = std::find(lines.begin(), lines.end(),
                          "         Elements pass through and are NOT insulated from a metal boom");
    ASSERT_NE(note, lines.end());
    // Through the boom, the single mounting line is followed directly by the closing star rule.
    EXPECT_EQ(*(note + 1), std::string(80, '*'));
}

}  // namespace
}  // namespace dorvek
