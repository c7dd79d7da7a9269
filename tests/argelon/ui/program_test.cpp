// The full-screen ARGELON driven headless: scripted keys in, screen rows out.
#include "argelon/ui/program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/headless_program.h"
#include "tests/support/screen_snapshot.h"
#include "tests/support/temp_dir.h"

namespace argelon {
namespace {

namespace fs = std::filesystem;

const std::string kThreeElement =
    " 3\r\nE\r\n   35.60000\r\n   33.50000\r\n   31.60000\r\n    0.00000\r\n    8.50000\r\n"
    "   17.00000\r\n    0.87500\r\n    0.87500\r\n    0.87500\r\nARGELON 3.0\r\n12-12-2026\r\n";

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state_->display = detect_display(true, std::nullopt, false);
        program_.start_up();
    }

    // Runs the main loop on the script; returns when the script has run out.
    void run(std::string_view script) { finished_ = headless_.run(script); }
    void command(int menu, int item, std::string_view script) {
        finished_ = headless_.command(menu, item, script);
    }
    void load_design(const std::string& content = kThreeElement,
                     const std::string& name = "BEAM.INP") {
        state_->design = yagi::parse_design(content, yagi::kArgelonLimits, state_->design);
        state_->design.file_name = name;
        state_->table_shown = true;
        state_->geometry = yagi::derive_engine_geometry(state_->design);
    }
    void load_thirty() {
        std::string d = " 30\r\nE\r\n";
        for (int c = 0; c < 3; ++c) {
            for (int k = 1; k <= 30; ++k) {
                d += c == 0 ? "30\r\n" : c == 1 ? yagi::numtext(4 * (k - 1)) + "\r\n" : "1\r\n";
            }
        }
        d += "ARGELON 3.0\r\n01-01-2000\r\n";
        load_design(d);
    }
    // The screen as it stood when the script ran out (modal boxes still up), or
    // as the routine left it.
    std::string screen() const {
        return finished_ ? vt_.screen().dump() : vt_.exhausted_screen().dump();
    }
    bool shows(std::string_view text) const { return screen().find(text) != std::string::npos; }
    std::string row(int r) const {
        return finished_ ? vt_.screen().row_text(r) : vt_.exhausted_screen().row_text(r);
    }

    bool finished_ = true;
    yagi::test::TempDir work_{yagi::test::TempDir::Enter::Yes};
    const fs::path& dir_ = work_.path();
    yagi::VirtualTerminal vt_;
    yagi::Toolkit tk_{vt_};
    std::unique_ptr<ArgelonState> state_ = std::make_unique<ArgelonState>();
    ArgelonProgram program_{tk_, *state_};
    yagi::test::HeadlessProgram<ArgelonProgram> headless_{vt_, program_};
};

TEST_F(ProgramTest, StartUpShowsTheMenuBarAndTheStatusLine) {
    EXPECT_NE(row(1).find("Files"), std::string::npos);
    EXPECT_NE(row(1).find("Help"), std::string::npos);
    EXPECT_NE(row(25).find("ARGELON 3.11  9/91     <F1> Help"), std::string::npos);
    EXPECT_NE(row(25).find("DIR "), std::string::npos);
}

TEST_F(ProgramTest, ExitThenNoReturnsToTheIdleMenu) {
    run("{Ctrl+X}");
    EXPECT_TRUE(shows("Quit?"));
    EXPECT_SCREEN_ROWS(vt_.exhausted_screen(), 8, R"(
                       ┌───────────────────────────────┐
                       │             Quit?             │
                       ├───────────────────────────────┤
                       │      < YES >      < NO >      │
                       └───────────────────────────────┘)");
    run("{Ctrl+X}{Right}{Enter}");  // NO
    EXPECT_FALSE(finished_);
    EXPECT_FALSE(shows("Quit?"));
    EXPECT_FALSE(state_->done);
    EXPECT_NE(row(25).find("Hit <ALT>"), std::string::npos);
}

TEST_F(ProgramTest, QuittingWithoutADesignEnds) {
    vt_.script("{Ctrl+X}{Enter}");
    EXPECT_TRUE(yagi::run_headless([this] { program_.main_loop(); }));
}

TEST_F(ProgramTest, QuittingAnUnnamedDesignOffersNoname) {
    load_design(kThreeElement, "");
    run("{Ctrl+X}{Enter}");
    EXPECT_TRUE(shows("Save NONAME.INP"));
    // YES (the second button) writes it and the program ends.
    run("{Ctrl+X}{Enter}{Right}{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_TRUE(fs::exists(dir_ / "NONAME.INP"));
}

TEST_F(ProgramTest, SaveAsWithEscapeKeepsTheName) {
    load_design();
    command(kFilesMenu, 4, "{Esc}");
    EXPECT_EQ(state_->design.file_name, "BEAM.INP");
    command(kFilesMenu, 4, "new{Enter}");
    EXPECT_EQ(state_->design.file_name, "NEW.INP");
    EXPECT_TRUE(fs::exists(dir_ / "NEW.INP"));
    EXPECT_EQ(yagi::read_design(dir_ / "NEW.INP", yagi::kArgelonLimits, {}).n, 3);
}

TEST_F(ProgramTest, SaveNamesTheValueTooWideForTheFile) {
    load_design();
    state_->design.element(2).diameter = "123456";  // past "#####.#####"
    command(kFilesMenu, 4, "wide{Enter}");
    EXPECT_FALSE(finished_);  // the message waits for OK
    EXPECT_TRUE(shows("Element 2 diameter (123456) is too large for a design file"))
        << screen();
    EXPECT_FALSE(fs::exists(dir_ / "WIDE.INP"));
    EXPECT_EQ(state_->design.element(2).diameter, "123456");  // the design stays as it was
    EXPECT_EQ(state_->design.file_name, "BEAM.INP");
}

TEST_F(ProgramTest, ChangeNumberOfElementsAsksAgainOutsideTwoToFortyFour) {
    load_design();
    command(kOptionsMenu, 6, "45{Enter}");
    EXPECT_TRUE(shows("Desired Number of Elements (Max = 44)"));
    command(kOptionsMenu, 6, "45{Enter}1{Enter}");
    EXPECT_TRUE(shows("Desired Number of Elements (Max = 44)"));
    EXPECT_EQ(state_->design.n, 3);
    command(kOptionsMenu, 6, "45{Enter}{Esc}");
    EXPECT_EQ(state_->design.n, 3);
    EXPECT_FALSE(shows("Desired Number"));
}

TEST_F(ProgramTest, NewDesignQuestionsAndTheTable) {
    // 1 and 45 elements ask again; 2 is taken.
    command(kFilesMenu, 2, "{Enter}1{Enter}45{Enter}");
    EXPECT_TRUE(shows("Total Number of Elements (Max = 44)"));
    EXPECT_EQ(state_->design.n, 0);
    command(kFilesMenu, 2, "{Enter}2{Enter}");
    EXPECT_TRUE(shows("Use Default Element Diameter = 0.875 in."));
    // NO: a zero diameter beeps and asks again.
    const int beeps = vt_.beep_count();
    command(kFilesMenu, 2, "{Enter}2{Enter}{Right}{Enter}0{Enter}");
    EXPECT_TRUE(shows("Enter new diameter value (in.)"));
    EXPECT_GT(vt_.beep_count(), beeps);
    // A good diameter opens the table with it in every row.
    command(kFilesMenu, 2, "{Enter}2{Enter}{Right}{Enter}1.25{Enter}");
    EXPECT_EQ(state_->default_diameter, "1.25");
    EXPECT_NE(row(2).find("LEN(ft.)"), std::string::npos);
    EXPECT_NE(row(3).find("1.25000"), std::string::npos);
    EXPECT_NE(row(4).find("1.25000"), std::string::npos);
}

TEST_F(ProgramTest, EscapeBeforeTheTableIsCompleteLeavesNoDesign) {
    command(kFilesMenu, 2, "{Enter}3{Enter}{Enter}36{Enter}{Esc}");
    EXPECT_EQ(state_->design.n, 0);
    // A completed table is accepted.
    command(kFilesMenu, 2, "{Enter}2{Enter}{Enter}36{Enter}{Enter}34{Enter}-4{Enter}{Enter}");
    EXPECT_EQ(state_->design.n, 2);
    EXPECT_EQ(state_->design.element(1).length, "36");
    EXPECT_EQ(state_->design.element(2).position, "-4");
    EXPECT_EQ(state_->design.element(1).position, "0");
    EXPECT_GT(state_->geometry.h[1], 5.4);
}

TEST_F(ProgramTest, TheElementTableOfALoadedDesign) {
    load_design();
    command(kOptionsMenu, 2, "");
    EXPECT_SCREEN_ROWS(vt_.exhausted_screen(), 2, R"(
 Element   LEN(ft.)  SPC(ft.)  DIA(in.)  Element   LEN(ft.)  SPC(ft.)  DIA(in.)
 Ref       35.6000         0   0.87500 │
 Drv       33.5000    8.5000   0.87500 │
 Dir  1    31.6000   17.0000   0.87500 │
                                       │
                                       │)");
}

TEST_F(ProgramTest, ThirtyElementTableMovesBetweenItsHalves) {
    load_thirty();
    // PgDn on the left half: its last row's diameter; Down goes to the right half's row 3.
    command(kOptionsMenu, 2, "{PgDn}{Down}9{Enter}");
    EXPECT_EQ(state_->design.element(23).diameter, "9");
    EXPECT_NE(row(3).find("Dir 21"), std::string::npos);
    EXPECT_NE(row(10).find("Dir 28"), std::string::npos);
    EXPECT_EQ(row(11).substr(40, 10).find("Dir"), std::string::npos);
}

TEST_F(ProgramTest, HelpContextZeroShowsNothing) {
    state_->help_context = Help::None;
    run("{F1}");
    EXPECT_FALSE(shows("OK"));
    state_->help_context = Help::Display;
    run("{F1}");
    EXPECT_TRUE(shows("Display Selection:"));
    run("{F1}{Esc}");  // Escape closes it as OK does
    EXPECT_FALSE(shows("Display Selection:"));
}

class SweepTest : public ProgramTest {};

TEST_F(SweepTest, TheWholeScreenAfterTheVswrColumn) {
    load_design();
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}{Enter}");
    EXPECT_SCREEN_ROWS(vt_.exhausted_screen(), 2, R"(
 FREQ (mHz)   GAIN (dBi)    F/B (dB)          IMPEDANCE (ohms)      VSWR
   14.000       7.17       25.83               34.69-j11.87         1.47
   14.020       7.19       27.14               34.25-j10.99         1.43
   14.040       7.20       28.69               33.76-j10.09         1.38
   14.060       7.22       30.59               33.22-j9.15          1.34
   14.080       7.24       33.01               32.65-j8.17          1.30
   14.100       7.25       36.21               32.04-j7.16          1.25
   14.120       7.28       40.04               31.39-j6.10          1.20
   14.140       7.30       40.49               30.71-j5.01          1.15
   14.160       7.32       36.55               30.00-j3.87          1.10
   14.180       7.35       32.94               29.26-j2.68          1.05
   14.200       7.38       30.15               28.50-j1.44          1.00
   14.220       7.41       27.92               27.72-j.16           1.05
   14.240       7.44       26.07               26.91+j1.16          1.12
   14.260       7.48       24.49               26.09+j2.54          1.19
   14.280       7.51       23.10               25.26+j3.98          1.26
   14.300       7.55       21.86               24.42+j5.46          1.35
   14.320       7.59       20.72               23.57+j7.00          1.46
   14.340       7.63       19.68               22.71+j8.59          1.57
   14.360       7.67       18.72               21.86+j10.23         1.70
   14.380       7.71       17.81               21.00+j11.93         1.85
   14.400       7.75       16.96               20.15+j13.67         2.02
  The Normalized Radiation Resistance at  14.200 mHz is =  28.6 Ohms
                       > > > Hit any key to continue < < <)");
}

TEST_F(SweepTest, TwentyOneRowsAndTheVswrColumn) {
    load_design();
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}");
    EXPECT_NE(row(2).find("FREQ (mHz)"), std::string::npos);
    EXPECT_NE(row(3).find("  14.000"), std::string::npos);
    EXPECT_NE(row(23).find("  14.400"), std::string::npos);
    EXPECT_NE(row(24).find("Center VSWR Frequency (mHz)    14.200"), std::string::npos);
    // A frequency between two steps is not listed: a beep, the message for one
    // second, and the question again. One that differs beyond the third decimal is.
    const int beeps = vt_.beep_count();
    const double before = vt_.manual_clock().monotonic_seconds();
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}14.21{Enter}");
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    EXPECT_GE(vt_.manual_clock().monotonic_seconds() - before, 0.999);
    EXPECT_NE(row(24).find("Center VSWR Frequency (mHz)"), std::string::npos);
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}14.2004{Enter}");
    EXPECT_TRUE(shows("The Normalized Radiation Resistance at  14.200 mHz"));
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}{Enter}");
    EXPECT_NE(row(2).find("VSWR"), std::string::npos);
    EXPECT_NE(row(13).find(" 1.00"), std::string::npos);  // the centre step
    EXPECT_TRUE(shows("The Normalized Radiation Resistance at  14.200 mHz is ="));
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}{Enter}{Enter}{Enter}");
    EXPECT_TRUE(state_->swept);
    EXPECT_TRUE(state_->full_sweep);
}

TEST_F(SweepTest, EscapeAfterStepSevenLeavesSixRows) {
    load_design();
    int polls = 0;
    program_.set_escape_poll([&polls] { return ++polls == 7; });
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}");
    EXPECT_NE(row(8).find("  14.100"), std::string::npos);
    EXPECT_EQ(row(9).find("14.120"), std::string::npos);
    // The default centre is step 3.
    EXPECT_NE(row(9).find("Center VSWR Frequency (mHz)    14.040"), std::string::npos);
    EXPECT_FALSE(state_->full_sweep);
}

TEST_F(SweepTest, IncrementZeroGivesOneRow) {
    load_design();
    command(kOptionsMenu, 1, "14.2{Enter}0{Enter}");
    EXPECT_EQ(state_->results.n, 1);
    EXPECT_FALSE(state_->swept);
}

TEST_F(SweepTest, SaveResultsProposesTheDesignName) {
    load_design();
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}{Enter}{Enter}{Enter}");
    ASSERT_TRUE(state_->swept);
    command(kOptionsMenu, 4, "");
    EXPECT_TRUE(shows("Enter Filename [.DAT]"));
    EXPECT_TRUE(shows("BEAM"));
    command(kOptionsMenu, 4, "{Enter}my test{Enter}");
    EXPECT_TRUE(fs::exists(dir_ / "BEAM.DAT")) << screen();
}

}  // namespace
}  // namespace argelon

namespace argelon {
namespace {

TEST_F(ProgramTest, UnitsAndDisplayMenus) {
    command(kUnitsMenu, 2, "");
    EXPECT_EQ(state_->design.units_code, "M");
    EXPECT_EQ(state_->default_diameter, "2.2225");
    command(kFilesMenu, 2, "");  // the new-design question names the units
    EXPECT_TRUE(shows("Use Dimensions in Meters / Cm.   "));
    command(kDisplayMenu, 2, "");
    EXPECT_EQ(state_->display.colour, 0);
    EXPECT_EQ(state_->display.graphicsMode, 11);
    EXPECT_EQ(vt_.screen().at(12, 5).bg, 0);  // the work area in the monochrome scheme
    command(kDisplayMenu, 1, "");
    EXPECT_EQ(state_->display.graphicsMode, 12);
    EXPECT_EQ(vt_.screen().at(12, 5).bg, 1);
    // With a design the Units menu is left alone.
    load_design();
    command(kUnitsMenu, 3, "");
    EXPECT_EQ(state_->design.units_code, "E");
}

TEST_F(ProgramTest, DesignNamedOnTheCommandLineOpensItsTable) {
    std::ofstream(dir_ / "SUB.INP", std::ios::binary);
    fs::create_directory(dir_ / "designs");
    std::ofstream(dir_ / "designs" / "BEAM.INP", std::ios::binary) << kThreeElement;
    vt_.script("{Esc}");
    yagi::run_headless([&] { program_.load_at_start("designs/BEAM.INP"); });
    EXPECT_EQ(state_->design.n, 3);
    EXPECT_EQ(state_->design.file_name, "BEAM.INP");
    EXPECT_EQ(fs::current_path(), fs::canonical(dir_ / "designs"));
    EXPECT_NE(row(1).find("File: BEAM.INP"), std::string::npos);
    EXPECT_EQ(state_->help_context, Help::UsingArgelon);
}

TEST_F(ProgramTest, PrintResultsGoesToTheSpoolerAndReportsItsFailure) {
    load_design();
    command(kOptionsMenu, 1, "14{Enter}.02{Enter}{Enter}{Enter}{Enter}");
    ASSERT_TRUE(state_->swept);
    ::setenv("PRINTER_COMMAND", "cat > printed.txt", 1);
    command(kOptionsMenu, 3, "{Enter}");
    std::ifstream printed(dir_ / "printed.txt", std::ios::binary);
    std::stringstream text;
    text << printed.rdbuf();
    EXPECT_NE(text.str().find("ARGELON 3.0 CALCULATION OF 3 ELEMENT YAGI"), std::string::npos)
        << text.str().substr(0, 200);
    ::setenv("PRINTER_COMMAND", "exit 3", 1);
    command(kOptionsMenu, 3, "{Enter}");
    EXPECT_FALSE(finished_);  // the message waits for OK
    EXPECT_TRUE(shows("OK"));
    ::unsetenv("PRINTER_COMMAND");
}

}  // namespace
}  // namespace argelon

namespace argelon {
namespace {

class EditTableMovesTest : public ProgramTest {};

TEST_F(EditTableMovesTest, KeysMoveTheCursorAsTheTableSays) {
    struct Case {
        const char* keys;
        int row;
        int field_col;
    };
    const Case cases[] = {
        {"", 3, 10},                     // element 1's length
        {"{Enter}", 3, 30},              // element 1 has no position field
        {"{Right}", 3, 30},              // nor does Right stop on it
        {"{Right}{Right}", 3, 10},       // diameter wraps to the length
        {"{Left}", 3, 30},               // length back to the diameter
        {"{Up}", 24, 10},                // row 3 up: the left half's last row
        {"{PgDn}", 24, 30},              // the left half's last row, diameter
        {"{PgDn}{Down}", 3, 70},         // on to the right half
        {"{End}", 10, 70},               // the last element's diameter
        {"{End}{Down}", 3, 30},          // right half's last row down: row 3
        {"{End}{Left}{Down}", 4, 20},    // ... row 4 from the position column
        {"{End}{PgUp}", 3, 50},          // row 3, length, of the right half
        {"{End}{Up}", 9, 70},            // element 29
        {"{Down}{Right}{Home}", 3, 10},  // Home: element 1's length
    };
    load_thirty();
    for (const Case& c : cases) {
        command(kOptionsMenu, 2, c.keys);
        ASSERT_FALSE(finished_) << c.keys;
        EXPECT_EQ(vt_.exhausted_cursor_row(), c.row) << c.keys;
        EXPECT_GE(vt_.exhausted_cursor_col(), c.field_col) << c.keys;
        EXPECT_LE(vt_.exhausted_cursor_col(), c.field_col + 9) << c.keys;
    }
}

TEST_F(EditTableMovesTest, EnterKeepsAnUntouchedFieldAndTheCheckFindsZeros) {
    load_thirty();
    // A director's position typed as 0 is found by the exit check after the last
    // Enter: the cursor goes back to it.
    command(kOptionsMenu, 2, "{End}{Left}0{Enter}{Right}{Enter}");
    EXPECT_EQ(state_->design.element(30).position, "0");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 10);
    EXPECT_GE(vt_.exhausted_cursor_col(), 60);
    EXPECT_LE(vt_.exhausted_cursor_col(), 69);
    EXPECT_EQ(state_->design.n, 30);
    // Escape with the zero still there abandons the whole design.
    command(kOptionsMenu, 2, "{Esc}");
    EXPECT_EQ(state_->design.n, 0);
}

TEST_F(EditTableMovesTest, AClickBelowTheRowsLeavesTheTable) {
    load_thirty();
    command(kOptionsMenu, 2, "{Click 5,52}");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 5);  // element 25's length
    const int beeps = vt_.beep_count();
    command(kOptionsMenu, 2, "{Click 20,52}");  // right half below element 30
    EXPECT_TRUE(finished_);
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    EXPECT_EQ(state_->design.n, 30);  // complete, so accepted
}

}  // namespace
}  // namespace argelon

namespace argelon {
namespace {

TEST_F(ProgramTest, ScaleDesignQuestionsAndResult) {
    load_design();
    command(kOptionsMenu, 5, "14{Enter}{Esc}");  // Escape at the new frequency: question 1 again
    EXPECT_TRUE(shows("Current Frequency (mHz)"));
    command(kOptionsMenu, 5, "14{Enter}21{Enter}0{Enter}");  // a zero diameter: question 2 again
    EXPECT_TRUE(shows("New Frequency (mHz)"));
    command(kOptionsMenu, 5, "14{Enter}21{Enter}.75{Enter}");
    EXPECT_TRUE(shows("Scale Spacings ?"));
    // CANCEL: the table opens unscaled.
    command(kOptionsMenu, 5, "14{Enter}21{Enter}.75{Enter}{Right}{Right}{Enter}{Esc}");
    EXPECT_EQ(state_->design.element(2).position, "8.50000");
    // YES: positions times 14/21, every diameter .75, the table shows them.
    command(kOptionsMenu, 5, "14{Enter}21{Enter}.75{Enter}{Enter}{Esc}");
    EXPECT_NEAR(yagi::value(state_->design.element(3).position), 17.0 * 2 / 3, 1e-9);
    EXPECT_EQ(state_->design.element(2).diameter, " .75");
    EXPECT_EQ(state_->band.frequency, 0.0);
    EXPECT_FALSE(state_->swept);
}

}  // namespace
}  // namespace argelon

namespace argelon {
namespace {

TEST_F(ProgramTest, AFailedSaveAtQuitKeepsTheProgramRunning) {
    // The design cannot be written (a value too wide for the file): after the
    // message the program goes back to its menu instead of ending.
    load_design(kThreeElement, "");
    state_->design.element(2).length = "1E+20";
    run("{Ctrl+X}{Enter}{Right}{Enter}{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_FALSE(fs::exists(dir_ / "NONAME.INP"));
    EXPECT_EQ(state_->design.n, 3);
    // Save As after a failure keeps the old name.
    command(kFilesMenu, 4, "wide{Enter}{Enter}");
    EXPECT_TRUE(state_->design.file_name.empty());
}

}  // namespace
}  // namespace argelon
