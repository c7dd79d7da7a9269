/*
 * Checks that report_text lays out a design and its sweep as a fixed-column text report. Expected
 * output is built from a rule of 79 dashes, blank runs and lines ending in CRLF, with a form feed
 * at the end. design_of and sweep_of fill a DesignRecord and a SweepTable/ResultTable pair the way
 * an analysis would. The date and time come from a ReportStamp, so the output does not depend on
 * the clock. header_from_text is checked separately for which file-name texts it accepts as a
 * header.
 */
#include "argelon/report/report.h"

#include <gtest/gtest.h>

#include <string>

namespace argelon {
namespace {

const std::string kRule(79, '-');
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}
// Every report line ends in "\r\n", including the closing rule; the form feed is added after.
std::string lines(std::initializer_list<std::string> l) {
    std::string out;
    for (const std::string& s : l) {
        out += s + "\r\n";
    }
    return out;
}

// Elements are numbered from 1 in list order, with n counting them as they are added.
yagi::DesignRecord design_of(const char* units, std::initializer_list<yagi::ElementTexts> e) {
    yagi::DesignRecord d;
    yagi::set_units(d, units);
    for (const yagi::ElementTexts& t : e) {
        ++d.n;
        d.element(d.n) = t;
    }
    return d;
}

struct Step {
    double f, gain, fb;
    const char* impedance;
    double vswr;
};

struct Sweep {
    SweepTable sweep;
    ResultTable results;
};

// Rows are 1-based, and both tables' n are kept equal so each sweep row has its result row. The
// impedance goes in as finished text, so the report copies it rather than formatting it.
Sweep sweep_of(std::initializer_list<Step> steps) {
    Sweep s;
    for (const Step& x : steps) {
        const int i = ++s.sweep.n;
        s.results.n = i;
        s.sweep.row(i).frequency = x.f;
        s.sweep.impedance_text(i) = x.impedance;
        s.results.row(i) = ResultRow{x.f, x.gain, x.fb, x.vswr};
    }
    return s;
}

TEST(ReportTest, TwoElementDesignWithTheParasiteInFront) {
    // Never saved: nothing after hh:mm. Driven element at -2: "DIR." and
    // "Director". A VSWR of 100 or more overflows its mask: "%".
    const auto design = design_of("M", {{"9.9", "0", "2.2225"}, {"10.4", "-2", "2.2225"}});
    const Sweep s = sweep_of({{14.0, 6.47, 15.36, " 25.20-j11.47", 1.61},
                              {14.1, 6.88, 13.8, " 20.66-j1.44", 1.0},
                              {14.2, 7.24, 10.15, " 16.56+j9.95", 123.456}});
    // The 20.7712 ohms appears rounded to two places as " 20.77", and 14.1 as "14.100".
    const VswrSummary vswr{2, 14.1, 20.7712, 0.0};
    const std::string expected =
        lines({
            kRule,
            "ARGELON 3.0 CALCULATION OF 2 ELEMENT YAGI",
            "TEST",
            "01-02-2024",
            "13:45",
            kRule,
            "ELEMENT:" + blanks(6) + "LENGTH (M)" + blanks(4) + "SPACING FROM DIR. (M)" +
                blanks(7) + "ELEMENT DIA. (Cm.)",
            "Director" + blanks(9) + "   9.9000" + blanks(18) + " 0 " + blanks(11) + "  2.22250",
            "Driven Ele.:" + blanks(5) + "  10.4000" + blanks(11) + "  -2.0000" + blanks(12) +
                "  2.22250",
            kRule,
            "Normalized Radiation Resistance at 14.100 mHz is  20.77 Ohms",
            kRule,
            "FREQ (mHz)" + blanks(4) + "GAIN (dBi)" + blanks(5) + "F/B (dB)" + blanks(6) +
                "IMPEDANCE (ohms)" + blanks(7) + "VSWR",
            " 14.000" + blanks(7) + "  6.47" + blanks(9) + " 15.36" + blanks(8) + " 25.20-j11.47" +
                blanks(9) + " 1.61",
            " 14.100" + blanks(7) + "  6.88" + blanks(9) + " 13.80" + blanks(8) + " 20.66-j1.44" +
                blanks(10) + " 1.00",
            " 14.200" + blanks(7) + "  7.24" + blanks(9) + " 10.15" + blanks(8) + " 16.56+j9.95" +
                blanks(10) + "%123.46",
            kRule,
        }) +
        "\f";
    // Passing a header string puts "TEST" on its own line between the title and the date.
    EXPECT_EQ(report_text(design, s.sweep, s.results, vswr, std::string("TEST"),
                          ReportStamp{"01-02-2024", "13:45"}),
              expected);
}

TEST(ReportTest, ThreeElementDesignWithItsFileName) {
    // No header line; the file name at 66 - LEN(name) blanks after the time; a
    // centre with three digits before the point takes "###.###".
    auto design =
        design_of("E", {{"35.6", "0", "0.875"}, {"33.5", "8.5", "0.875"}, {"31.6", "17", "0.875"}});
    design.file_name = "3EL20M.INP";
    const Sweep s = sweep_of(
        {{146.0, 9.5, 20.0, " 50.00+j0.00", 1.0}, {146.5, 9.6, 19.25, " 45.12-j3.40", 1.1}});
    // The first field selects step 1; the 146.0 centre prints as "146.000", filling the column
    // with no leading blank, unlike " 14.000".
    const VswrSummary vswr{1, 146.0, 50.0, 0.0};
    const std::string expected =
        lines({
            kRule,
            "ARGELON 3.0 CALCULATION OF 3 ELEMENT YAGI",
            "12-31-1999",
            "23:59" + blanks(56) + "FILE: 3EL20M.INP",
            kRule,
            "ELEMENT:" + blanks(6) + "LENGTH (ft.)" + blanks(2) + "SPACING FROM REF. (ft.)" +
                blanks(5) + "ELEMENT DIA. (in.)",
            "Reflector:" + blanks(7) + "  35.6000" + blanks(18) + " 0 " + blanks(11) + "  0.87500",
            "Driven Ele.:" + blanks(5) + "  33.5000" + blanks(11) + "   8.5000" + blanks(12) +
                "  0.87500",
            "Director #: 1 " + blanks(3) + "  31.6000" + blanks(11) + "  17.0000" + blanks(12) +
                "  0.87500",
            kRule,
            "Normalized Radiation Resistance at 146.000 mHz is  50.00 Ohms",
            kRule,
            "FREQ (mHz)" + blanks(4) + "GAIN (dBi)" + blanks(5) + "F/B (dB)" + blanks(6) +
                "IMPEDANCE (ohms)" + blanks(7) + "VSWR",
            "146.000" + blanks(7) + "  9.50" + blanks(9) + " 20.00" + blanks(8) + " 50.00+j0.00" +
                blanks(10) + " 1.00",
            "146.500" + blanks(7) + "  9.60" + blanks(9) + " 19.25" + blanks(8) + " 45.12-j3.40" +
                blanks(10) + " 1.10",
            kRule,
        }) +
        "\f";
    // With no header the date follows the title directly. With units "E" the headings read ft. and
    // in., and the element at 0 followed by the driven one at 8.5 is the Reflector. The
    // 10-character name gives 66 - 10 = 56 blanks.
    EXPECT_EQ(report_text(design, s.sweep, s.results, vswr, std::nullopt,
                          ReportStamp{"12-31-1999", "23:59"}),
              expected);
}

TEST(ReportTest, CentreMaskHasTheDigitsOfTheCentreFrequency) {
    const auto design = design_of("E", {{"35.6", "0", "0.875"}, {"33.5", "8.5", "0.875"}});
    const Sweep s = sweep_of({{7.15, 5.0, 10.0, " 50.00+j0.00", 1.0}});
    // Below 1 MHz the mask prints no leading zero, e.g. 0.5 gives ".500". Only the centre
    // frequency changes between calls; the single-step sweep stays the same.
    for (auto [fc, text] : {std::pair{7.15, "at 7.150 mHz is"}, std::pair{28.4, "at 28.400 mHz"},
                            std::pair{0.5, "at .500 mHz"}, std::pair{0.05, "at .050 mHz"}}) {
        const std::string r = report_text(design, s.sweep, s.results, VswrSummary{1, fc, 50.0, 0.0},
                                          std::nullopt, ReportStamp{"01-01-2000", "00:00"});
        EXPECT_NE(r.find(text), std::string::npos) << fc;
    }
}

TEST(ReportTest, HeaderTakesFileNameCharactersUpperCased) {
    EXPECT_EQ(header_from_text("my_beam-2(x)"), "MY_BEAM-2(X)");
    // Empty text is accepted and gives an empty header, not nullopt.
    EXPECT_EQ(header_from_text(""), "");
    EXPECT_EQ(header_from_text(std::string(60, 'a')), std::string(60, 'A'));
    // Sixty characters is the longest accepted; one more gives nullopt.
    EXPECT_EQ(header_from_text(std::string(61, 'a')), std::nullopt);
    EXPECT_EQ(header_from_text("two words"), std::nullopt);
    EXPECT_EQ(header_from_text("20m.beam"), std::nullopt);  // "." is not in the set
}

}  // namespace
}  // namespace argelon
