#include "skeldo/core/yo_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/messages.h"
#include "tests/support/temp_dir.h"

namespace skeldo {
namespace {

constexpr double kInch = static_cast<double>(0.0254f);

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\r\n";
    }
    return out;
}

// A 3-element ARGELON design in feet/inches: 36, 33 and 31 ft at 0, 8 and 16 ft,
// all of 0.875 in tube.
SkeldoDesign three_element_feet() {
    return parse_argelon_file(crlf({" 3", "E", "   36.00000", "   33.00000", "   31.00000",
                                    "    0.00000", "    8.00000", "   16.00000", "    0.87500",
                                    "    0.87500", "    0.87500", "ARGELON 3.0", "01-02-2020"}),
                              'I');
}

TEST(YoWriteTest, SaveAsYoOfAFeetDesignWritesInches) {
    SkeldoDesign d = three_element_feet();
    const YoHeader header = yo_header_for(d.table, "3EL20M");
    switch_to_yo_units(d.table);
    EXPECT_EQ(d.table.units_code, 'I');
    // Header line 2 " 14.2 mHz"; 0.875 as five blanks and 0.875, with nine
    // leading blanks on the schedule line (".875" has its point at 1); half
    // lengths 18, 16.5 and 15.5 ft and positions 8 and 16 ft in inches.
    const std::string expected = crlf({
        "3EL20M",
        " 14.2 mHz",
        " 3 elements, inches",
        "              0.875",
        "   0.000   216.000",
        "  96.000   198.000",
        " 192.000   186.000",
    });
    const std::string once = format_yo_file(d.table, header);
    EXPECT_EQ(once, expected);
    // The design is not changed by writing: a second write is identical.
    EXPECT_EQ(format_yo_file(d.table, header), once);
}

TEST(YoWriteTest, FieldsAreCutNotRounded) {
    struct Case {
        double value;
        double factor;
        const char* field;
    };
    const Case cases[] = {
        {1.2349, 1, "     1.234"},              // a fourth decimal of 9 does not raise the third
        {0.875, 1, "     0.875"},               //
        {0.87499, 1, "     0.874"},             //
        {0.8749999999999999, 1, "     0.875"},  // noise beyond 12 digits is not a decimal
        {12, 1, "    12.000"},                  // no point: ".000" appended
        {0.5, 1, "     0.500"},                 //
        {0.001, 1, "     0.001"},               // number text 1D-03 written out
        {0.0005, 1, "     0.000"},              //
        {2.5, 12, "    30.000"},                // the factor applies after the cut
        {-1.25, 1, "    -1.250"},
        // 0.94 in through metres and back is 0.93999999999999984, whose 16-digit
        // number text .9399999999999999 would cut to 0.939.
        {0.94 * kInch / kInch, 1, "     0.940"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(yo_field(c.value, c.factor), c.field) << c.value;
    }
}

TEST(YoWriteTest, TheSchedulesLeadingBlanksFollowTheFirstDiametersPoint) {
    SkeldoDesign d = three_element_feet();
    switch_to_yo_units(d.table);
    // 1.25 in: "1.25..." has its point at 2, so eight blanks.
    d.table.element(1).section(1).radius = 1.25 * kInch / 2.0;
    const std::string text = format_yo_file(d.table, yo_header_for(d.table, "T"));
    EXPECT_NE(text.find("\r\n" + std::string(8, ' ') + "     1.250\r\n"), std::string::npos)
        << text;
}

TEST(YoTitleTest, TitlesThatWouldNotReadBack) {
    EXPECT_FALSE(yo_title_problem("3EL20M").has_value());
    EXPECT_FALSE(yo_title_problem("").has_value());
    EXPECT_FALSE(yo_title_problem(std::string(50, 'A')).has_value());
    EXPECT_TRUE(yo_title_problem(std::string(51, 'A')).has_value());
    EXPECT_TRUE(yo_title_problem("6M 50 Mhz BEAM").has_value());
    EXPECT_TRUE(yo_title_problem("BEAM, LONG").has_value());
}

// A YO file in inches: its first element stands at 3.5 in.
const std::string kYoFile = crlf({
    "MY BEAM",
    " 14.1 MHz",
    " 3 elements, inches",
    "         1.250     1.000     0.875",
    "   3.500    24.000    36.000    60.000",
    "  51.500    24.000    36.000    55.000",
    " 123.500    24.000    36.000    50.000",
});

TEST(YoReadTest, ReadsHeaderScheduleAndElements) {
    const SkeldoDesign d = parse_yo_file(kYoFile);
    const TaperTable& t = d.table;
    EXPECT_EQ(d.file_type, FileType::Yag);
    EXPECT_EQ(d.yo.lines, (std::vector<std::string>{"MY BEAM", "14.1 MHz"}));
    EXPECT_EQ(d.yo.count_line, "3 elements, inches");
    EXPECT_EQ(d.listing.size(), 7u);
    // 14.1 MHz is snapped to the band's 14.2.
    EXPECT_EQ(t.frequency, 14.2);
    EXPECT_EQ(t.n, 3);
    EXPECT_EQ(t.units_code, 'I');
    EXPECT_EQ(t.element(2).name, "Driver");
    // Positions counted from element 1.
    EXPECT_EQ(t.element(1).position_text, " 0");
    EXPECT_EQ(t.element(2).position_text, " 48");
    EXPECT_EQ(t.element(3).position_text, " 120");
    const TaperElement& e3 = t.element(3);
    ASSERT_EQ(e3.section_count, 3);
    EXPECT_EQ(e3.section(1).length, 24.0 * kInch);
    EXPECT_EQ(e3.section(3).length, 50.0 * kInch);
    EXPECT_EQ(e3.section(1).radius, 1.25 * kInch / 2.0);
    EXPECT_EQ(e3.section(3).radius, 0.875 * kInch / 2.0);
}

TEST(YoReadTest, ContinuationAndLaterScheduleLines) {
    // A line whose first field is shorter than a position carries the
    // lengths of the element before (its first field is not a length); a line
    // with six blanks in a row gives new diameters for the elements after it.
    const std::string text = crlf({
        "T",
        "21.2 MHz",
        "2 elements, centimeters",
        "     2.000     1.500",
        "   0.000    50.000    99.000",
        "x    60.000    70.000",
        "                3.000",
        "  80.000    40.000",
    });
    const SkeldoDesign d = parse_yo_file(text);
    const TaperTable& t = d.table;
    EXPECT_EQ(t.units_code, 'C');
    const double cm = static_cast<double>(0.01f);
    ASSERT_EQ(t.element(1).section_count, 2);
    EXPECT_EQ(t.element(1).section(1).length, 60.0 * cm);
    EXPECT_EQ(t.element(1).section(2).length, 70.0 * cm);
    EXPECT_EQ(t.element(1).section(2).radius, 1.5 * cm / 2.0);
    ASSERT_EQ(t.element(2).section_count, 1);
    EXPECT_EQ(t.element(2).section(1).radius, 3.0 * cm / 2.0);
    EXPECT_EQ(t.element(2).position_text, "80.000");
}

TEST(YoReadTest, MoreThanSixteenElementsExceeds) {
    std::string big = kYoFile;
    big.replace(big.find(" 3 elements"), 11, "17 elements");
    try {
        parse_yo_file(big);
        FAIL() << "17 elements accepted";
    } catch (const yagi::TooManyElementsError& e) {
        EXPECT_EQ(e.what(), kExceedsElements);
    }
}

TEST(YoReadTest, BrokenFilesAreLoadingErrors) {
    const std::string lines_from_count = kYoFile.substr(kYoFile.find(" 3 elements"));
    struct Case {
        const char* what;
        std::string text;
    };
    std::string short_file = kYoFile.substr(0, kYoFile.rfind(" 123.500"));
    std::string millimetres = kYoFile;
    millimetres.replace(millimetres.find("inches"), 6, "millimeters");
    std::string no_comma = kYoFile;
    no_comma.replace(no_comma.find("elements,"), 9, "elements");
    std::string no_lengths = kYoFile;
    no_lengths.replace(no_lengths.find("  51.500"), 38, "  51.500");
    std::string unreadable_length = kYoFile;
    unreadable_length.replace(unreadable_length.find("  51.500    24.000"), 18,
                              "  51.500    xx.000");
    const Case cases[] = {
        {"no frequency line", crlf({"MY BEAM"}) + lines_from_count},
        // Its element would be written as a line without lengths.
        {"an element whose first length is no number", unreadable_length},
        {"an element line missing", short_file},
        {"unit word millimeters", millimetres},
        {"no comma before the unit word", no_comma},
        {"an element without lengths", no_lengths},
        {"no elements", crlf({"T", "14 MHz", "0 elements, inches", "  0.875"})},
        {"more than 20 header lines", crlf(std::vector<std::string>(21, "T")) + kYoFile},
        {"empty", ""},
        // Numbers too large to hold: a length, and a frequency too large to round.
        {"a length of 1E999", std::string(kYoFile).replace(kYoFile.find("55.000"), 6, " 1E999")},
        {"a frequency of 1D308", crlf({"T", "1D308 MHz"}) + lines_from_count},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(parse_yo_file(c.text), yagi::DesignFileError) << c.what;
    }
}

// A value the file's fields cannot hold is refused rather than written so that
// it reads back as 0 (and, as a length, ends its line and drops the sections
// after it).
TEST(YoWriteTest, ValuesThatWouldNotReadBackAreRefused) {
    struct Case {
        const char* what;
        double inches;
        int section;
    };
    const Case cases[] = {
        {"a length too wide for ######.###", 1400020.0, 2},
        {"a length filling the field, run into the one before", 211111.0, 2},
        {"a length cut to 0.000", 0.00088, 2},
        {"a diameter cut to 0.000", 0.0004, 0},
    };
    for (const Case& c : cases) {
        SkeldoDesign d = parse_yo_file(kYoFile);
        Section& s = d.table.element(1).section(c.section == 0 ? 1 : c.section);
        if (c.section == 0) {
            s.radius = c.inches * kInch / 2.0;
        } else {
            s.length = c.inches * kInch;
        }
        EXPECT_THROW(format_yo_file(d.table, d.yo), yagi::DesignFileError) << c.what;
    }
}

TEST(YoReadTest, WrittenFilesReadBack) {
    // An ARGELON design given a two-section schedule, saved as YO and read
    // again: the same sections to the three decimals the file keeps.
    SkeldoDesign d = three_element_feet();
    for (int j = 1; j <= 3; ++j) {
        TaperElement& e = d.table.element(j);
        e.section_count = 2;
        e.section(1) = {1.2, 1.25 * kInch / 2.0};
        e.section(2) = {3.0 + 0.1 * j, 0.875 * kInch / 2.0};
    }
    const YoHeader header = yo_header_for(d.table, "");
    switch_to_yo_units(d.table);
    yagi::test::TempDir dir;
    write_yo_file(d.table, header, dir.path() / "BEAM.YAG");
    const SkeldoDesign back = read_yo_file(dir.path() / "BEAM.YAG");
    EXPECT_EQ(back.yo.lines, (std::vector<std::string>{"", "14.2 mHz"}));
    EXPECT_EQ(back.table.frequency, 14.2);
    EXPECT_EQ(back.table.units_code, 'I');
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const TaperElement& e = back.table.element(j);
        ASSERT_EQ(e.section_count, 2);
        EXPECT_NEAR(e.section(2).length, d.table.element(j).section(2).length, 0.001 * kInch);
        EXPECT_NEAR(e.section(1).radius, 1.25 * kInch / 2.0, 1e-12);
        EXPECT_EQ(yagi::value(e.position_text), yagi::value(d.table.element(j).position_text));
    }
    // Written back, the design read gives the same schedule and element lines.
    const std::string again = format_yo_file(back.table, back.yo);
    const std::string first = dir.read("BEAM.YAG");
    EXPECT_EQ(again.substr(again.find("elements")), first.substr(first.find("elements")));
}

TEST(YoReadTest, ReadAndWrittenBackTheFileIsTheSame) {
    // 0.084 and 0.314 in come back from metres as 0.08399999999999999 and
    // 0.3139999999999999: they must not lose 0.001 on every save.
    const std::string text = crlf({
        "MY BEAM",
        "14.2 MHz",
        "2 elements, inches",
        "             1.250     0.875",
        "   0.000     0.084     0.314",
        "  48.000     0.317    47.244",
    });
    const SkeldoDesign d = parse_yo_file(text);
    EXPECT_EQ(format_yo_file(d.table, d.yo), text);
}

}  // namespace
}  // namespace skeldo
