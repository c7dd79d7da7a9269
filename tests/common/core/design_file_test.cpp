#include "common/core/design_file.h"
#include "platform/system/run_time_error.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/core/number_text.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

namespace fs = std::filesystem;

std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

// A 3-element design file as the writer produces it.
const std::string kThreeElement =
    crlf({" 3", "E", "   36.50000", "   34.00000", "   31.00000", "    0.00000", "    4.50000",
          "    9.00000", "    0.87500", "    0.87500", "    0.75000", "ARGELON 3.0", "01-02-2020"});

DesignRecord three_element() {
    DesignRecord d;
    d.n = 3;
    d.element(1) = {"36.5", "0", ".875"};
    d.element(2) = {"34", "4.5", ".875"};
    d.element(3) = {"31", "9", ".75"};
    return d;
}

class DesignFileDirTest : public ::testing::Test {
  protected:
    static std::string slurp(const fs::path& p) { return yagi::test::read_file(p); }
    yagi::test::TempDir work_;
    const fs::path& dir_ = work_.path();
};

TEST(DesignFileFormatTest, WritesTheFileByteForByte) {
    EXPECT_EQ(format_design(three_element(), "ARGELON 3.0", "01-02-2020"), kThreeElement);
}

TEST(DesignFileFormatTest, NegativePositionsAndUnitsCodeAsHeld) {
    DesignRecord d;
    d.n = 2;
    d.units_code = "m";                   // an unknown code is written back unchanged
    d.element(1) = {"1.02", "5", "2.5"};  // element 1 is always written at 0
    d.element(2) = {"0.98", "-0.4", "2.5"};
    EXPECT_EQ(format_design(d, "X", "D"),
              crlf({" 2", "m", "    1.02000", "    0.98000", "    0.00000", "   -0.40000",
                    "    2.50000", "    2.50000", "X", "D"}));
}

TEST(DesignFileFormatTest, RefusesAValueTooWideForTheFile) {
    DesignRecord d = three_element();
    d.element(3).length = "123456";
    try {
        format_design(d, "ARGELON 3.0", "01-02-2020");
        FAIL() << "expected DesignFileError";
    } catch (const DesignFileError& e) {
        EXPECT_NE(std::string(e.what()).find("element 3 length"), std::string::npos) << e.what();
    }
    d.element(3).length = "31";
    d.element(2).position = "-10000";
    EXPECT_THROW(format_design(d, "A", "B"), DesignFileError);
}

// A value the five decimals round to 0 would come back as a zero field; one that
// rounds to 0.00001 is written.
TEST(DesignFileFormatTest, RefusesAValueTheFileWouldRoundToZero) {
    DesignRecord d = three_element();
    d.element(3).diameter = "4.8D-07";
    try {
        format_design(d, "ARGELON 3.0", "01-02-2020");
        FAIL() << "expected DesignFileError";
    } catch (const DesignFileError& e) {
        EXPECT_NE(std::string(e.what()).find("element 3 diameter"), std::string::npos) << e.what();
    }
    d.element(3).diameter = ".000006";
    EXPECT_NE(format_design(d, "A", "B").find("    0.00001\r\n"), std::string::npos);
    // A position left a hair off 0 by arithmetic is 0 to the file, not a fault.
    d.element(2).position = "1E-13";
    EXPECT_NO_THROW(format_design(d, "A", "B"));
}

// Rows beyond ARGELON's 44 elements are written all the same (DORVEK saves long
// designs); the lines keep the layout of any design file.
TEST(DesignFileFormatTest, RowsOfAnyCountKeepTheLayout) {
    const std::vector<ElementTexts> rows(45, ElementTexts{"12.5", "7", ".25"});
    const std::string text = format_design_rows(rows, "I", "ARGELON", "03-04-2021");
    EXPECT_EQ(text.substr(0, 8), " 45\r\nI\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 * 45 + 4);
    EXPECT_NE(text.find("\r\n   12.50000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n    0.00000\r\n    7.00000\r\n"),
              std::string::npos);  // element 1 at 0
    EXPECT_EQ(text.substr(text.size() - 21), "ARGELON\r\n03-04-2021\r\n");
    EXPECT_THROW(format_design_rows({}, "I", "A", "B"), DesignFileError);
    // The same bytes as the record's writer for a design it holds.
    const DesignRecord d = three_element();
    EXPECT_EQ(format_design_rows(std::span<const ElementTexts>(d.elements.data(), 3), "E",
                                 "ARGELON 3.0", "01-02-2020"),
              kThreeElement);
}
TEST(DesignFileParseTest, ReadsTextsWithLeadingBlanksDropped) {
    DesignRecord previous;
    DesignRecord d = parse_design(kThreeElement, kArgelonLimits, previous);
    EXPECT_EQ(d.n, 3);
    EXPECT_EQ(d.units_code, "E");
    EXPECT_EQ(d.element(1).length, "36.50000");
    EXPECT_EQ(d.element(3).position, "9.00000");
    EXPECT_EQ(d.element(3).diameter, "0.75000");
    EXPECT_TRUE(d.file_name.empty());
}

TEST(DesignFileParseTest, RoundTripKeepsValuesToFiveDecimals) {
    DesignRecord d = three_element();
    d.element(1).length = "36.1234567";  // more decimals come back cut to the nearest 5
    d.element(2).position = "-4.25";
    set_units(d, "C");
    DesignRecord back =
        parse_design(format_design(d, "ARGELON 3.0", "01-02-2020"), kArgelonLimits, DesignRecord{});
    EXPECT_EQ(back.element(1).length, "36.12346");
    EXPECT_EQ(back.units_code, "C");
    EXPECT_EQ(back.units->code, 'C');
    for (int k = 1; k <= 3; ++k) {
        for (Column c : {Column::Length, Column::Position, Column::Diameter}) {
            EXPECT_NEAR(value(back.text(k, c)), value(d.text(k, c)), 0.5e-5) << "element " << k;
        }
    }
}

TEST(DesignFileParseTest, ReadingRules) {
    const DesignRecord metres = [] {
        DesignRecord d;
        set_units(d, "M");
        return d;
    }();
    // The last of several designs wins.
    std::string two = crlf({" 2", "I", "1", "2", "0", "3", "4", "5", "SKELDO", "01-01-2000"});
    DesignRecord d = parse_design(kThreeElement + two, kArgelonLimits, metres);
    EXPECT_EQ(d.n, 2);
    EXPECT_EQ(d.units->code, 'I');
    EXPECT_EQ(d.element(2).diameter, "5");

    // The count rounds to the nearest integer; halves go to the even one.
    std::string counted = kThreeElement;
    counted.replace(0, 2, "2.6");
    EXPECT_EQ(parse_design(counted, kArgelonLimits, metres).n, 3);
    counted.replace(0, 3, "3.4");
    EXPECT_EQ(parse_design(counted, kArgelonLimits, metres).n, 3);
    counted.replace(0, 3, "2.5");
    EXPECT_THROW(parse_design(counted, kArgelonLimits, metres),
                 DesignFileError);  // 2.5 -> 2: too few lines

    // An unknown units code is kept as read and leaves the previous factors in force.
    std::string lower = kThreeElement;
    lower.replace(4, 1, "e");
    d = parse_design(lower, kArgelonLimits, metres);
    EXPECT_EQ(d.units_code, "e");
    EXPECT_EQ(d.units->code, 'M');

    // Lines ended by LF alone, and a DOS end-of-file mark, read the same.
    std::string lf = kThreeElement;
    for (std::size_t p; (p = lf.find('\r')) != std::string::npos;) {
        lf.erase(p, 1);
    }
    EXPECT_EQ(parse_design(lf + "\x1a", kArgelonLimits, metres).element(3).length, "31.00000");
}

TEST(DesignFileParseTest, BadFilesAreLoadingErrors) {
    struct Case {
        const char* what;
        std::string content;
    };
    std::string truncated = kThreeElement.substr(0, kThreeElement.size() - 12);
    std::string no_date = kThreeElement.substr(0, kThreeElement.find("01-02-2020"));
    std::string count0 = kThreeElement, count45 = kThreeElement, count1 = kThreeElement;
    count0.replace(0, 2, " 0");
    count45.replace(0, 2, "45");
    count1.replace(0, 2, " 1");
    const Case cases[] = {
        {"empty", ""},
        {"truncated", truncated},
        {"no date line", no_date},
        {"one extra empty line", kThreeElement + "\r\n"},
        {"count 0", count0},
        {"count 45", count45},
        {"count 1", count1},
        {"count text", "abc\r\n" + kThreeElement.substr(4)},
        {"huge count", "1E999\r\n" + kThreeElement.substr(4)},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(parse_design(c.content, kArgelonLimits, DesignRecord{}), DesignFileError)
            << c.what;
    }
}

TEST(DesignFileParseTest, TheCallersLimitsDecide) {
    std::string one = crlf({" 1", "E", "30", "0", "1", "SKELDO 1.0", "01-01-2000"});
    // Below the lower limit: an ordinary reading error, not "too many".
    try {
        parse_design(one, kArgelonLimits, DesignRecord{});
        ADD_FAILURE() << "a 1-element design was accepted by ARGELON's limits";
    } catch (const TooManyElementsError&) {
        ADD_FAILURE() << "a count below the limit reported as too many";
    } catch (const DesignFileError&) {
    }
    EXPECT_EQ(parse_design(one, ElementLimits{1, 16}, DesignRecord{}).n, 1);
    std::string count17 = kThreeElement;
    count17.replace(0, 2, "17");
    EXPECT_THROW(parse_design(count17, ElementLimits{1, 16}, DesignRecord{}), TooManyElementsError);
    std::string count16 = kThreeElement;
    count16.replace(0, 2, "16");
    // 16 is within SKELDO's limits: the file then ends early, an ordinary error.
    try {
        parse_design(count16, ElementLimits{1, 16}, DesignRecord{});
        ADD_FAILURE() << "a truncated 16-element file was accepted";
    } catch (const TooManyElementsError&) {
        ADD_FAILURE() << "16 elements reported as too many";
    } catch (const DesignFileError&) {
    }
}

TEST_F(DesignFileDirTest, ReadErrorsNameTheFileAndLeaveTheCallerAlone) {
    const fs::path missing = dir_ / "NONE.INP";
    try {
        read_design(missing, kArgelonLimits, DesignRecord{});
        FAIL() << "expected DesignFileError";
    } catch (const DesignFileError& e) {
        EXPECT_NE(std::string(e.what()).find("NONE.INP"), std::string::npos);
    }
    const fs::path bad = dir_ / "BAD.INP";
    std::ofstream(bad, std::ios::binary) << kThreeElement.substr(0, 30);
    EXPECT_THROW(read_design(bad, kArgelonLimits, DesignRecord{}), DesignFileError);
    EXPECT_THROW(read_design(dir_, kArgelonLimits, DesignRecord{}), DesignFileError);
}

TEST_F(DesignFileDirTest, WriteReplacesTheFileAtomically) {
    const fs::path target = join_directory(dir_.string(), "BEAM.INP");
    EXPECT_EQ(target, dir_ / "BEAM.INP");
    EXPECT_EQ(join_directory("/", "A.INP"), fs::path("/A.INP"));
    std::ofstream(target, std::ios::binary) << "old";
    write_design(three_element(), target, "ARGELON 3.0", "01-02-2020");
    EXPECT_EQ(slurp(target), kThreeElement);
    DesignRecord back = read_design(target, kArgelonLimits, DesignRecord{});
    EXPECT_EQ(back.n, 3);

    // A refused design writes nothing and leaves the old file.
    DesignRecord wide = three_element();
    wide.element(1).diameter = "1E6";
    EXPECT_THROW(write_design(wide, target, "ARGELON 3.0", "x"), DesignFileError);
    EXPECT_EQ(slurp(target), kThreeElement);

    // A failed rename (the target is a directory) leaves no temporary file behind.
    fs::create_directory(dir_ / "SUB.INP");
    EXPECT_THROW(write_design(three_element(), dir_ / "SUB.INP", "A", "B"), yagi::RunTimeError);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) {
        ++entries;
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace yagi
