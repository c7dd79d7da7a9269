/*
 * Checks the text of the .TAP results report and its file handling. Expected reports are built
 * line by line and joined with CRLF, so any difference in spacing, masks or line order fails the
 * byte comparison. One fixture, two_elements, supplies a feet/inches design whose equivalent and
 * total texts are preset as if a conversion had run. The tests vary the file type, the element
 * count, the units and the frequency to show which lines appear and how overflowing values are
 * marked. Separate tests check the report's file name and that saving twice leaves one copy of the
 * text.
 */
#include "skeldo/core/results_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/skeldo/core/taper_fixtures.h"
#include "tests/support/temp_dir.h"

namespace skeldo {
namespace {

using test::inch_radius;

// The report's rule line; element headers are padded with dashes to the same 79 characters.
const std::string kDash(79, '-');

// Every line, the last included, ends in CRLF.
std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\r\n";
    }
    return out;
}

// A section row: the number at column 4, the length at 18, the diameter at 35.
std::string section_row(const std::string& number, const std::string& length,
                        const std::string& diameter) {
    // resize pads with spaces to fixed columns; a longer prefix would be cut at that column
    // instead.
    std::string row = std::string(3, ' ') + number;
    row.resize(17, ' ');
    row += length;
    row.resize(34, ' ');
    return row + diameter;
}

// Two elements in feet/inches after an element-by-element conversion; the
// driver passes through the boom.
TaperTable two_elements() {
    // The driver differs only by passing through the boom, with a larger total; everything else is
    // identical, so both elements share one block of expected lines.
    TaperTable t;
    t.units_code = 'E';
    t.n = 2;
    set_frequency(t, 14.2);
    name_elements(t);
    for (int j = 1; j <= 2; ++j) {
        TaperElement& e = t.element(j);
        e.section_count = 2;
        e.section(1) = {0.5, inch_radius(1.25)};
        e.section(2) = {2.4, inch_radius(0.875)};
        e.diameter_text = " .875";
        e.equivalent_length_text = " 18.83507074964326";
        e.total_length_text = " 19.02886924457550";
    }
    t.element(2).through_boom = true;
    t.element(2).total_length_text = " 19.1955";
    return t;
}

TEST(ResultsReportTest, ByteForByte) {
    // 0.5 m = 1.640 ft and 2.4 m = 7.874 ft.
    const std::vector<std::string> element_lines = {
        " SECTION #    LENGTH (ft.)     DIAMETER (in.);",
        kDash,
        section_row(" 1 ", "   1.640", "1.2500"),
        section_row(" 2 ", "   7.874", "0.8750"),
        kDash,
        "EQUIVALENT CYLINDRICAL DIAMETER =    0.8750 in.",
        "EQUIVALENT CYLINDRICAL LENGTH   =   18.835 ft.",
    };
    // "REFLECTOR" is 9 characters plus 70 dashes, and "DRIVER" is 6 plus 73, both 79.
    std::vector<std::string> lines = {kDash, "FREQUENCY =  14.200 MHZ",
                                      "REFLECTOR" + std::string(70, '-')};
    lines.insert(lines.end(), element_lines.begin(), element_lines.end());
    lines.push_back("TOTAL TAPERED ELEMENT LENGTH    =   19.029 ft.");
    lines.push_back("DRIVER" + std::string(73, '-'));
    lines.insert(lines.end(), element_lines.begin(), element_lines.end());
    lines.push_back("TOTAL TAPERED ELEMENT LENGTH    =   19.196 ft.");
    // Appears only after the through-boom element's total.
    lines.push_back(" (INCLUDES BOOM EFFECT)");
    lines.push_back(kDash);
    // FileType::Inp is the case where total-length lines are written.
    EXPECT_EQ(results_report(two_elements(), FileType::Inp), crlf(lines));
}

TEST(ResultsReportTest, ABatchConvertedYoDesignHasNoTotalLength) {
    // A .yag source gets no TOTAL line, but the equivalent lines stay.
    const std::string text = results_report(two_elements(), FileType::Yag);
    EXPECT_EQ(text.find("TOTAL TAPERED"), std::string::npos);
    EXPECT_NE(text.find("EQUIVALENT CYLINDRICAL LENGTH"), std::string::npos);
}

TEST(ResultsReportTest, OneElementHasADashLineForItsName) {
    TaperTable t = two_elements();
    t.n = 1;
    const std::string text = results_report(t, FileType::None);
    // Two dash lines of 79 + CRLF (81 each) and the 23-character frequency line + CRLF (25): with
    // one element, the name header becomes a plain dash line.
    EXPECT_EQ(text.substr(0, 2 * 81 + 25),
              kDash + "\r\nFREQUENCY =  14.200 MHZ\r\n" + kDash + "\r\n");
    EXPECT_EQ(text.find("REFLECTOR"), std::string::npos);
}

// 1296.000 is too wide for the frequency mask and 12.5 cm for "#.####"; each prints "%" followed
// by the full value.
TEST(ResultsReportTest, ValuesTooWideForTheirMasksCarryThePercentMark) {
    TaperTable t = two_elements();
    t.units_code = 'C';
    set_frequency(t, 1296.0);
    // A 12.5 cm section overflows "#.####".
    t.element(1).section(1).radius = 0.125 / 2.0;
    const std::string text = results_report(t, FileType::None);
    EXPECT_NE(text.find("FREQUENCY = %1296.000 MHZ\r\n"), std::string::npos) << text;
    // 0.5 m = 50 cm; the diameter in full after the mark.
    EXPECT_NE(text.find(section_row(" 1 ", "  50.000", "%12.5000") + "\r\n"), std::string::npos)
        << text;
}

TEST(ResultsReportTest, FileNames) {
    // The extension is replaced by TAP; an empty name uses the element count followed by "EL.TAP".
    EXPECT_EQ(results_file_name("BEAM20.INP", 5), "BEAM20.TAP");
    EXPECT_EQ(results_file_name("BEAM20.YAG", 5), "BEAM20.TAP");
    EXPECT_EQ(results_file_name("", 5), "5EL.TAP");
    EXPECT_EQ(results_file_name("", 16), "16EL.TAP");
}

// The second write must replace the file, not append to it.
TEST(ResultsReportTest, SavingTwiceWritesTheSameFile) {
    yagi::test::TempDir dir;
    const std::string text = results_report(two_elements(), FileType::Inp);
    write_results_file(dir.path() / "5EL.TAP", text);
    write_results_file(dir.path() / "5EL.TAP", text);
    EXPECT_EQ(dir.read("5EL.TAP"), text);
}

}  // namespace
}  // namespace skeldo
