// The conversion sequence in both directions: the opening questions, the
// mounting dialogs, the section table, the results and the tip search's
// stops, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/element_results.h"
#include "skeldo/core/file_taper.h"
#include "skeldo/core/results_report.h"
#include "skeldo/core/w2pv.h"
#include "skeldo/ui/entry_text.h"
#include "tests/skeldo/ui/program_fixture.h"

namespace skeldo::test {
namespace {

constexpr double kFoot = static_cast<double>(0.3048f);  // SKELDO's foot in metres
constexpr double kInch = static_cast<double>(0.0254f);

// The plate of the mounting dialogs: 0.25 in thick, 4 in wide, 1.25 in tube.
constexpr Plate kPlate{0.25, 4.0, 1.25};
constexpr double kBoom = 2.0;  // inches

struct MountCase {
    const char* name;
    int mount_item;  // Mount menu: 1 no boom, 2 plate, 3 through boom
};

const MountCase kMountCases[] = {{"no boom", 1}, {"plate", 2}, {"through boom", 3}};

// What the mounting step of element j is answered with.
std::string mounting_keys(int mount_item, int j) {
    if (mount_item == 2 && j == 1) {
        return "{Right}{Enter}.25{Enter}4{Enter}1.25{Enter}";  // W6QHS and the plate
    }
    if (mount_item == 3) {
        return j == 1 ? "2{Enter}" : "{Enter}";  // the boom, then its default
    }
    return "";
}

// The plate section the table offers (as its field shows it) when there is one.
std::vector<std::pair<double, double>> with_plate(int mount_item,
                                                  std::vector<std::pair<double, double>> tubes) {
    if (mount_item == 2) {
        const double plate = yagi::value(entry_text(plate_diameter_w6qhs(kPlate)));
        tubes.insert(tubes.begin(), {0.1 * kFoot, plate});
    }
    return tubes;
}

void set_sections(TaperTable& t, int j, const std::vector<std::pair<double, double>>& s,
                  int mount_item) {
    TaperElement& e = t.element(j);
    e.section_count = static_cast<int>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        e.sections.at(i) = {s[i].first, s[i].second * kInch / 2.0};
    }
    e.through_boom = mount_item == 3;
}

class ConversionTest : public SkeldoScreenTest {
  protected:
    void load_inp() {
        work_.write("3EL20M.INP", kThreeElementInp);
        run("{F7}{Enter}");
        ASSERT_EQ(table().n, 3);
    }
};

// Taper to Cylindrical of a typed 3-element design in feet, reference 0.875 in:
// two tubes (and the plate section), the tip 7.9, 7.5 and 7.0 ft.
TEST_F(ConversionTest, TaperToCylindricalOfThreeElementsByMounting) {
    const double tips[] = {7.9, 7.5, 7.0};
    for (const MountCase& c : kMountCases) {
        command(kFilesMenu, 7, "");
        command(kMountMenu, c.mount_item, "");
        std::string keys = "14.2{Enter}{Enter}3{Enter}";
        for (int j = 1; j <= 3; ++j) {
            keys += mounting_keys(c.mount_item, j);
            keys += j == 1 ? "2{Enter}" : "{Enter}";
            if (c.mount_item == 2) {
                keys +=
                    j == 1 ? ".1{Enter}{Enter}1.64{Enter}{Enter}" : "{Enter}{Enter}{Enter}{Enter}";
            } else {
                keys += j == 1 ? "1.64{Enter}1.25{Enter}" : "{Enter}{Enter}";
            }
            keys += yagi::numtext(tips[j - 1]) + "{Enter}" + (j == 1 ? ".875{Enter}" : "{Enter}");
            keys += "{Space}";
        }
        command(kOptionsMenu, 1, keys);
        ASSERT_TRUE(finished_) << c.name << "\n" << screen().dump();

        // The same elements computed straight from the taper table.
        TaperTable expect;
        expect.units_code = 'E';
        expect.n = 3;
        set_frequency(expect, 14.2);
        expect.reference_radius = kDefaultReferenceRadius;
        name_elements(expect);
        for (int j = 1; j <= 3; ++j) {
            set_sections(
                expect, j,
                with_plate(c.mount_item, {{1.64 * kFoot, 1.25}, {tips[j - 1] * kFoot, 0.875}}),
                c.mount_item);
            store_equivalent(expect, j, w2pv_equivalent(expect, j));
            store_total_length(expect, j, c.mount_item == 3 ? kBoom : 0.0);
        }
        EXPECT_EQ(results_report(table(), FileType::None), results_report(expect, FileType::None))
            << c.name;
        EXPECT_TRUE(st().results) << c.name;
        // What Save as ARGELON writes: the equivalent elements.
        EXPECT_EQ(table().element(2).file.length, expect.element(2).equivalent_length_text);
        EXPECT_EQ(table().element(2).file.diameter, expect.element(2).diameter_text);
    }
}

// Cylindrical to Taper of the loaded 3-element design: 2 ft of 1.25 in, 4 ft of
// 1 in and a 0.875 in tip (after the plate section) for every element.
TEST_F(ConversionTest, CylindricalToTaperOfThreeElementsByMounting) {
    for (const MountCase& c : kMountCases) {
        load_inp();
        command(kMountMenu, c.mount_item, "");
        std::string keys = "{Enter}";
        for (int j = 1; j <= 3; ++j) {
            keys += mounting_keys(c.mount_item, j);
            keys += j == 1 ? "3{Enter}" : "{Enter}";
            if (c.mount_item == 2) {
                keys += j == 1 ? ".1{Enter}{Enter}2{Enter}{Enter}" : "{Enter}{Enter}{Enter}{Enter}";
            } else {
                keys += j == 1 ? "2{Enter}1.25{Enter}" : "{Enter}{Enter}";
            }
            keys += j == 1 ? "4{Enter}1{Enter}.875{Enter}" : "{Enter}{Enter}{Enter}";
            keys += "{Space}";
        }
        command(kOptionsMenu, 2, keys);
        ASSERT_TRUE(finished_) << c.name << "\n" << screen().dump();

        SkeldoDesign expect = parse_argelon_file(kThreeElementInp, 'E');
        TaperTable& t = expect.table;
        for (int j = 1; j <= 3; ++j) {
            set_sections(
                t, j, with_plate(c.mount_item, {{2 * kFoot, 1.25}, {4 * kFoot, 1.0}, {0.0, 0.875}}),
                c.mount_item);
            taper_file_element(t, j, c.mount_item == 3 ? kBoom : 0.0);
        }
        EXPECT_EQ(results_report(table(), FileType::Inp), results_report(t, FileType::Inp))
            << c.name;
        for (int j = 1; j <= 3; ++j) {
            const int tip = t.element(j).section_count;
            EXPECT_EQ(table().element(j).section(tip).length, t.element(j).section(tip).length)
                << c.name << " element " << j;
        }
    }
}

TEST_F(ConversionTest, TheScreenOfATaperToCylindricalElement) {
    command(kFilesMenu, 7, "");
    command(kMountMenu, 3, "");
    command(
        kOptionsMenu, 1,
        "14.2{Enter}{Enter}3{Enter}2{Enter}2{Enter}1.64{Enter}1.25{Enter}7.9{Enter}.875{Enter}");
    EXPECT_SCREEN_ROWS(screen(), 1, R"(
  Files  Options  Algorithm  Units  Mount  Help


                                 Element #1

              ┌─────────────────────────────────────────────────┐
              │  SECTION #     LENGTH (ft.)    DIAMETER (in.)   │
              │     1              1.640         1.2500         │
              │     2              7.900         0.8750         │
              └─────────────────────────────────────────────────┘
Equivalent Cylindrical Diameter =  0.8750 in.
Equivalent Cylindrical Length End to End =   18.886 ft. or 0.27266 W/L
Total Tapered Element Length End to End =   19.247 ft. (Includes boom dia.)











                      > > > Hit any key to continue < < <)");
    EXPECT_EQ(screen().at(4, 34).fg, 4);  // " Element #1 " in the highlight colours
    EXPECT_EQ(screen().at(4, 34).bg, 15);
}

TEST_F(ConversionTest, TheScreenOfACylindricalToTaperElement) {
    load_inp();
    command(kOptionsMenu, 2, "{Enter}3{Enter}2{Enter}1.25{Enter}4{Enter}1{Enter}.875{Enter}");
    EXPECT_SCREEN_ROWS(screen(), 1, R"(
  Files  Options  Algorithm  Units  Mount  Help               File: 3EL20M.INP
ELEMENT # 1
Equivalent Cylindrical Reflector length =   35.600 ft.
Equivalent Cylindrical element diameter =  0.8750 in.

              ┌─────────────────────────────────────────────────┐
              │  SECTION #     LENGTH (ft.)    DIAMETER (in.)   │
              │     1              2.000         1.2500         │
              │     2              4.000         1.0000         │
              │     3             12.002         0.8750         │
              └─────────────────────────────────────────────────┘

Total Tapered Element Length End to End =   36.003 ft.











                      > > > Hit any key to continue < < <)");
    EXPECT_EQ(screen().at(3, 24).fg, 1);  // the name in the inverse colours
    EXPECT_EQ(screen().at(3, 24).bg, 15);
    EXPECT_EQ(screen().at(10, 36).fg, 1);  // so is the tip found
    EXPECT_EQ(screen().at(10, 36).bg, 15);
}

TEST_F(ConversionTest, TheScreenOfTheYoBatchConversion) {
    work_.write("3EL20M.YAG", kThreeElementYag);
    run("{F4}{Enter}{Space}");
    command(kOptionsMenu, 1, "{Enter}{Enter}");
    EXPECT_SCREEN_ROWS(screen(), 1, R"(
  Files  Options  Algorithm  Units  Mount  Help               File: 3EL20M.YAG
Cylindrical Equivalent Elements: (Original W2PV Method)
Element           Length (in.)            Spacing (in.)             Dia. (in.)
Reflector           427.44784                  0.00000                0.87500
Driver              402.15568                102.00000                0.87500
Director            379.26257                204.00000                0.87500)");
    EXPECT_NE(row(25).find("> > > Hit any key to continue < < <"), std::string::npos);
    command(kOptionsMenu, 1, "{Enter}{Enter}{Space}");
    EXPECT_TRUE(st().results);
    EXPECT_EQ(st().help_context, Help::TaperToCylindrical);
    EXPECT_EQ(table().element(2).file.position, "102.000");
}

TEST_F(ConversionTest, APlateBecomesTheFirstSectionWithItsReminder) {
    command(kFilesMenu, 7, "");
    command(kMountMenu, 2, "");
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}3{Enter}36{Enter}");
    EXPECT_TRUE(shows("Select Plate Algorithm"));
    // W2PV: the documented plate of 4 x 0.25 in on a 1.25 in tube, about 2.74 in.
    command(kOptionsMenu, 2,
            "14.2{Enter}{Enter}3{Enter}36{Enter}{Enter}.25{Enter}4{Enter}1.25{Enter}2{Enter}"
            ".1{Enter}{Enter}");
    EXPECT_SCREEN_ROWS(screen(), 5, R"(
Use  2.7354 in. as Equiv. dia. of first section to compensate for plate
              ┌─────────────────────────────────────────────────┐
              │  SECTION #     LENGTH (ft.)    DIAMETER (in.)   │
              │     1              0.100         2.7354         │
              │     2               0.000                       │
              │                                                 │
              └─────────────────────────────────────────────────┘
             REMEMBER: Subtract 0.1000 ft. from first tube section)");
    EXPECT_EQ(screen().at(12, 14).fg, 1);  // the reminder in the inverse colours
    // Section 2 offers the first tube's diameter; the table has three rows.
    command(kOptionsMenu, 2,
            "14.2{Enter}{Enter}3{Enter}36{Enter}{Enter}.25{Enter}4{Enter}1.25{Enter}2{Enter}"
            ".1{Enter}{Enter}2{Enter}");
    EXPECT_EQ(screen().text(9, 49, 9), "   1.2500");
    EXPECT_EQ(table().element(1).section_count, 3);
    // CANCEL adds no plate section.
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}3{Enter}36{Enter}{Right}{Right}{Enter}2{Enter}");
    EXPECT_EQ(table().element(1).section_count, 2);
}

TEST_F(ConversionTest, ThroughTheBoomTheFirstSectionShowsWhatToSubtract) {
    command(kMountMenu, 3, "");
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}1{Enter}36{Enter}2{Enter}2{Enter}");
    // 0.35 x 2 in, two rows below the frame of two sections.
    EXPECT_EQ(row(11), "     Subtract 0.700 in. to first section to compensate for  2.00 in. boom" +
                           std::string(7, ' '));
    EXPECT_EQ(screen().at(11, 6).fg, 1);
    // Escape at the boom prompt: the cylindrical diameter, then the boom again.
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}1{Enter}36{Enter}{Esc}");
    EXPECT_TRUE(shows("Cylindrical diameter of  (in.) ="));
    EXPECT_EQ(st().boom_diameter, 0.0);
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}1{Enter}36{Enter}{Esc}1{Enter}");
    EXPECT_TRUE(shows("Boom Diameter (in.)"));
    // With the boom the tube count cannot be left with Escape.
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}1{Enter}36{Enter}2{Enter}{Esc}{Esc}");
    EXPECT_TRUE(shows("# Tubes in tapered  half element (Max. = 12)"));
}

}  // namespace
}  // namespace skeldo::test

namespace skeldo::test {
namespace {

class SequenceEdgesTest : public SkeldoScreenTest {};

TEST_F(SequenceEdgesTest, AFrequencyOfPointThreeIsTakenButItsEnterIsNot) {
    command(kOptionsMenu, 1, ".3{Enter}{Esc}");
    EXPECT_EQ(table().frequency, 0.3);
    EXPECT_TRUE(finished_);
    const int beeps = vt_.beep_count();
    command(kOptionsMenu, 1, "{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_TRUE(shows("Frequency (mHz)     0.300"));
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    // Escape at the frequency ends the command.
    command(kOptionsMenu, 1, "{Enter}{Esc}");
    EXPECT_TRUE(finished_);
}

TEST_F(SequenceEdgesTest, AReferenceOfPointFourMetresIsTheLargest) {
    command(kUnitsMenu, 2, "");
    command(kOptionsMenu, 1, "14{Enter}");
    EXPECT_TRUE(shows("Use 2.2225 Cm. for cylindrical element diameter (Y/N)?"));
    const int beeps = vt_.beep_count();
    command(kOptionsMenu, 1, "14{Enter}{Right}{Enter}41{Enter}");
    EXPECT_TRUE(shows("Cylindrical element diameter (Cm.)"));
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    command(kOptionsMenu, 1, "14{Enter}{Right}{Enter}40{Enter}");
    EXPECT_TRUE(shows("Number of elements"));
    EXPECT_EQ(table().reference_radius, 40 * static_cast<double>(0.01f) / 2);
    // Escape at the diameter goes back to the question; CANCEL there ends.
    command(kOptionsMenu, 1, "14{Enter}{Right}{Enter}{Esc}{Right}{Right}{Enter}");
    EXPECT_TRUE(finished_);
}

TEST_F(SequenceEdgesTest, ElementOneOffersZerosThatEnterRefuses) {
    command(kOptionsMenu, 1, "14{Enter}{Enter}1{Enter}1{Enter}");
    EXPECT_SCREEN_ROWS(screen(), 6, R"(
              ┌─────────────────────────────────────────────────┐
              │  SECTION #     LENGTH (in.)    DIAMETER (in.)   │
              │     1               0.000                       │
              └─────────────────────────────────────────────────┘)");
    const int beeps = vt_.beep_count();
    command(kOptionsMenu, 1, "14{Enter}{Enter}1{Enter}1{Enter}{Enter}");
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    EXPECT_EQ(vt_.exhausted_cursor_row(), 8);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 33);  // the length field again
    command(kOptionsMenu, 1, "14{Enter}{Enter}1{Enter}1{Enter}100{Enter}{Enter}");
    EXPECT_EQ(vt_.beep_count(), beeps + 2);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 49);  // the diameter field again
}

TEST_F(SequenceEdgesTest, SectionNumbersTenToTwelveStartInColumnNineteen) {
    std::string keys = "14{Enter}{Enter}1{Enter}12{Enter}";
    for (int i = 1; i <= 9; ++i) {
        keys += "10{Enter}1{Enter}";
    }
    command(kOptionsMenu, 1, keys);
    EXPECT_EQ(screen().text(8, 19, 3), "  1");
    EXPECT_EQ(screen().text(16, 19, 3), "  9");
    EXPECT_EQ(screen().text(17, 19, 3), " 10");
    command(kOptionsMenu, 1, keys + "10{Enter}1{Enter}10{Enter}1{Enter}");
    EXPECT_EQ(screen().text(19, 19, 3), " 12");
    EXPECT_EQ(screen().text(20, 15, 3), "└──");
}

TEST_F(SequenceEdgesTest, TheTipRowShowsOnlyItsDiameterField) {
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}1{Enter}400{Enter}2{Enter}24{Enter}1.25{Enter}");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 9);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 49);
    EXPECT_EQ(screen().text(9, 19, 3), "  2");
    EXPECT_EQ(screen().text(9, 22, 27), std::string(27, ' '));
    // Escape at the tip's diameter: back to the section before it.
    command(kOptionsMenu, 2,
            "14.2{Enter}{Enter}1{Enter}400{Enter}2{Enter}24{Enter}1.25{Enter}{Esc}");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 8);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 49);
    // A one-section element is all tip.
    command(kOptionsMenu, 2, "14.2{Enter}{Enter}1{Enter}400{Enter}1{Enter}");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 8);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 49);
}

TEST_F(SequenceEdgesTest, EscapeWalksBackThroughTheTableAndTheTubeCount) {
    const std::string head = "14{Enter}{Enter}1{Enter}2{Enter}10{Enter}1{Enter}";
    // At section 2's length: section 1's diameter.
    command(kOptionsMenu, 1, head + "{Esc}");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 8);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 49);
    // At section 1's diameter: its length; at its length: the tube count.
    command(kOptionsMenu, 1, head + "{Esc}{Esc}{Esc}");
    EXPECT_TRUE(shows("# Tubes in tapered  half element (Max. = 12)"));
    EXPECT_FALSE(shows("SECTION #"));
    // At the tube count: the frequency again.
    command(kOptionsMenu, 1, head + "{Esc}{Esc}{Esc}{Esc}");
    EXPECT_TRUE(shows("Frequency (mHz)    14.000"));
}

TEST_F(SequenceEdgesTest, EscapeStopsTheTipSearchAndTheTableGoesOn) {
    const std::string keys =
        "14.2{Enter}{Enter}1{Enter}400{Enter}2{Enter}24{Enter}1.25{Enter}.875{Enter}";
    escape_at_poll_ = 3;
    command(kOptionsMenu, 2, keys);
    EXPECT_EQ(polls_, 3);
    EXPECT_EQ(vt_.exhausted_cursor_row(), 9);  // the tip's diameter field again
    EXPECT_EQ(vt_.exhausted_cursor_col(), 49);
    EXPECT_FALSE(shows("Total Tapered"));
    // Stopped again at the third look, then run again from the tip's diameter.
    polls_ = 0;
    command(kOptionsMenu, 2, keys + ".875{Enter}");
    EXPECT_GT(polls_, 4);
    EXPECT_TRUE(shows("Total Tapered Element Length End to End"));
}

TEST_F(SequenceEdgesTest, TheTerminalsEscapeAndCtrlCReachTheSearch) {
    program_.set_escape_poll({});
    const std::string keys =
        "14.2{Enter}{Enter}1{Enter}400{Enter}2{Enter}24{Enter}1.25{Enter}.875{Enter}";
    command(kOptionsMenu, 2, keys + "{Esc}");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 9);
    EXPECT_FALSE(shows("Total Tapered"));
    vt_.script(keys + "{Ctrl+C}");
    EXPECT_THROW(program_.run_command(kOptionsMenu, 2), yagi::ProgramExit);
}

TEST_F(SequenceEdgesTest, ASearchThatCannotEndSaysWhyAndGoesBackToTheTable) {
    // 24 in of inner section and a 40 in element: no room for a tip.
    const std::string keys =
        "14.2{Enter}{Enter}1{Enter}40{Enter}2{Enter}24{Enter}1.25{Enter}.875{Enter}";
    command(kOptionsMenu, 2, keys);
    EXPECT_TRUE(shows("Inner sections too long: no room for the tip"));
    command(kOptionsMenu, 2, keys + "{Enter}");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 9);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 49);
    EXPECT_FALSE(shows("no room"));
}

}  // namespace
}  // namespace skeldo::test
