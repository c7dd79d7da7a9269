#include "skeldo/core/argelon_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/design_file.h"
#include "skeldo/core/messages.h"
#include "tests/support/temp_dir.h"

namespace skeldo {
namespace {

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\r\n";
    }
    return out;
}

// A 3-element design in feet and inches as ARGELON writes it.
const std::string kThreeElementFeet =
    crlf({" 3", "E", "   36.00000", "   33.00000", "   31.00000", "    0.00000", "    8.00000",
          "   17.23456", "    0.87500", "    0.87500", "    0.75000", "ARGELON 3.0", "01-02-2020"});

TEST(SkeldoArgelonFileTest, ReadsOneSectionPerElementAndGuessesTheFrequency) {
    const SkeldoDesign d = parse_argelon_file(kThreeElementFeet, 'I');
    const TaperTable& t = d.table;
    EXPECT_EQ(d.file_type, FileType::Inp);
    EXPECT_EQ(t.n, 3);
    EXPECT_EQ(t.units_code, 'E');
    // 36 ft: half-length 5.486 m, 75.3 / 5.486 = 13.7 MHz, in the 20 m band.
    EXPECT_EQ(t.frequency, 14.2);
    EXPECT_DOUBLE_EQ(t.wavelength, 299.7929 / 14.2);
    EXPECT_EQ(t.element(3).name, "Director");
    EXPECT_EQ(t.element(2).file.length, "33.00000");
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(t.element(j).section_count, 1) << j;
    }
    // Half of length x 0.3048 (single); radius = diameter x 0.0254 (single) / 2.
    EXPECT_EQ(t.element(1).section(1).length, 36.0 * static_cast<double>(0.3048f) / 2.0);
    EXPECT_EQ(t.element(3).section(1).radius, 0.75 * static_cast<double>(0.0254f) / 2.0);
    // Positions in inches (x 12), rounded to 4 decimals: 17.23456 ft -> 206.8147 in.
    EXPECT_EQ(t.element(1).position_text, " 0");
    EXPECT_EQ(t.element(2).position_text, " 96");
    EXPECT_EQ(t.element(3).position_text, " 206.8147");
}

TEST(SkeldoArgelonFileTest, ElementLimitsAreOneToSixteen) {
    const std::string one = crlf({" 1", "M", "5.0", "0", "2.2225", "ARGELON 3.0", "01-02-2020"});
    const SkeldoDesign d = parse_argelon_file(one, 'I');
    EXPECT_EQ(d.table.n, 1);
    // A 5.0 m element: half-length 2.5 m, guess 30.12 MHz -> 28.4.
    EXPECT_EQ(d.table.frequency, 28.4);

    std::string seventeen = kThreeElementFeet;
    seventeen.replace(0, 2, "17");
    try {
        parse_argelon_file(seventeen, 'I');
        FAIL() << "17 elements accepted";
    } catch (const yagi::TooManyElementsError& e) {
        EXPECT_EQ(e.what(), kExceedsElements);
    }
    std::string none = kThreeElementFeet;
    none.replace(0, 2, " 0");
    EXPECT_THROW(parse_argelon_file(none, 'I'), yagi::DesignFileError);
}

TEST(SkeldoArgelonFileTest, AFrequencyOutsideEveryBandIsLeftAtZero) {
    // A 40 m reflector: 3.77 MHz.
    const std::string low = crlf({" 1", "M", "40", "0", "2.2225", "ARGELON 3.0", "01-02-2020"});
    const SkeldoDesign d = parse_argelon_file(low, 'I');
    EXPECT_EQ(d.table.frequency, 0.0);
    EXPECT_EQ(d.table.wavelength, 0.0);
}

TEST(SkeldoArgelonFileTest, AnUnknownUnitsCodeKeepsTheUnitsInForce) {
    std::string lower = kThreeElementFeet;
    lower.replace(4, 1, "e");
    EXPECT_EQ(parse_argelon_file(lower, 'M').table.units_code, 'M');
}

TEST(SkeldoArgelonFileTest, WritesTheFileTextsIdentifiedAsFromYo) {
    SkeldoDesign d = parse_argelon_file(kThreeElementFeet, 'I');
    EXPECT_FALSE(has_equivalent_lengths(d.table));
    d.table.element(1).equivalent_length_text = " 35.5";
    d.table.element(1).file.length = " 35.5";
    EXPECT_TRUE(has_equivalent_lengths(d.table));
    const std::string expected =
        crlf({" 3", "E", "   35.50000", "   33.00000", "   31.00000", "    0.00000", "    8.00000",
              "   17.23456", "    0.87500", "    0.87500", "    0.75000", "ARGELON FROM YO",
              "03-04-2021"});
    EXPECT_EQ(format_argelon_file(d.table, "03-04-2021"), expected);

    yagi::test::TempDir dir;
    write_argelon_file(d.table, dir.path() / "OUT.INP", "03-04-2021");
    EXPECT_EQ(dir.read("OUT.INP"), expected);
    const SkeldoDesign back = read_argelon_file(dir.path() / "OUT.INP", 'I');
    EXPECT_EQ(back.table.element(1).file.length, "35.50000");
}

TEST(SkeldoArgelonFileTest, MissingFilesAreLoadingErrors) {
    yagi::test::TempDir dir;
    EXPECT_THROW(read_argelon_file(dir.path() / "NONE.INP", 'I'), yagi::DesignFileError);
}

// A number too large to hold is a loading error, as a missing line is: SKELDO
// turns the texts into numbers while it reads.
TEST(SkeldoArgelonFileTest, NumbersTooLargeToHoldAreLoadingErrors) {
    for (const char* column : {"length", "position", "diameter"}) {
        std::vector<std::string> lines = {
            " 2",          "E",           "   36.00000", "   33.00000", "    0.00000",
            "    8.00000", "    0.87500", "    0.87500", "ARGELON 3.0", "01-02-2020"};
        const std::size_t row = std::string(column) == "length"     ? 3
                                : std::string(column) == "position" ? 5
                                                                    : 7;
        lines[row] = "1E999";
        EXPECT_THROW(parse_argelon_file(crlf(lines), 'I'), yagi::DesignFileError) << column;
    }
}

}  // namespace
}  // namespace skeldo
