// The end of a design headless: the report screens with their pauses, Print
// Results through the spooler and Save as with the shared save dialog.
#include <cstdlib>
#include <filesystem>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "dorvek/core/design_save.h"
#include "dorvek/core/print_out.h"
#include "tests/dorvek/ui/program_fixture.h"

namespace dorvek::testing {
namespace {

namespace fs = std::filesystem;

// Figures of the small design from an independent calculation (the spacing law
// and row 3 of the length table by hand): U = 2.15912 wavelengths = 14.748 ft =
// 176.97 in = 449.51 cm; G_u + 2.14 = 13.95 dBi; d = 0.40982 in = 1.0409 cm.
TEST_F(ProgramTest, TheSummaryScreen) {
    design_small("");
    EXPECT_FALSE(finished_);
    EXPECT_SCREEN_ROWS(screen(), 1, R"(
  Options  Display  Units  Mounting  Help




         CENTER FREQUENCY  =  144  MHz
         GAIN              = 13.9 dBi
         DRIVE IMPEDANCE   =  200 OHMS (APPROX), WITH FOLDED DIPOLE D.E.
         BOOM LENGTH:
            REFLECTOR TO
            LAST DIRECTOR  =  14.75 FT  =  177.0 IN. =  449.5 CM
         TOTAL NUMBER OF ELEMENTS =  10
         ELEMENT DIAMETERS:
            DRIVEN           ANY DIAMETER
            PARASITIC      = 0.410 IN. = 1.04 CM

                          A non-metallic boom is used
                                   ---OR---
         Elements are mounted on insulators above or below a metal boom
         with metal-to-metal spacing greater than the boom radius.




                      > > > Hit any key to continue < < <)");
    // The pause beeps once and shows its message in the accent colour.
    EXPECT_EQ(screen().at(25, 23), (yagi::Cell{U'>', 4, 15}));
    EXPECT_EQ(screen().at(25, 3), (yagi::Cell{U' ', 1, 15}));
    EXPECT_TRUE(state_.design.design.has_value());
}

// Positions and lengths by hand: S0 = 0.216144 wavelength = 45.00 cm = 17.72 in;
// P(1) = S0 + 0.081444 = 0.29759 = 61.95 cm; director 1 of row 3,
// (0.4538)(1 - 0.0951 e^-1.007) = 0.43806 wavelength = 91.19 cm = 35.90 in;
// P(8) = 2.15912 = 449.51 cm = 176.97 in, director 8 = 85.31 cm = 33.59 in.
TEST_F(ProgramTest, TheElementTableScreen) {
    design_small("{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_SCREEN_ROWS(screen(), 1, R"(
  Options  Display  Units  Mounting  Help

             CUMULATIVE                                           ELEMENT
              SPACING                                             LENGTH
           -------------                                      --------------
           CM        IN.                                       CM        IN.
          Ref        Ref      REFL ----------|----------     99.29      39.09
         45.00      17.72     D.E.  =========|=========      98.25      38.68
         61.95      24.39     D 1    --------|--------       91.19      35.90
         96.48      37.99     D 2    --------|--------       90.26      35.54
        141.29      55.63     D 3    --------|--------       89.22      35.13
        193.40      76.14     D 4    --------|--------       88.22      34.73
        251.16      98.88     D 5    --------|--------       87.33      34.38
        313.54     123.44     D 6    --------|--------       86.56      34.08
        379.83     149.54     D 7    --------|--------       85.89      33.82
        449.51     176.97     D 8    --------|--------       85.31      33.59








                      > > > Hit any key to continue < < <)");
    // The last key rebuilds the screen: the report is gone.
    design_small("{Enter}{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_FALSE(shows("CUMULATIVE"));
    EXPECT_EQ(screen().text(25, 37, 9), "Hit <ALT>");
}

TEST_F(ProgramTest, FifteenDirectorsFillTheFirstPageAndLeaveAnEmptySecond) {
    // A boom of 5 wavelengths holds 15 directors (P(15) = 4.827, P(16) = 5.230).
    choose_units(Units::Wavelengths);
    command(kOptionsMenu, kBoomLengthItem, "144{Enter}5{Enter}{Enter}.01{Enter}{Enter}");
    EXPECT_NE(row(23).find("D 15"), std::string::npos) << screen().dump();
    EXPECT_NE(row(25).find("Hit any key"), std::string::npos);
    command(kOptionsMenu, kBoomLengthItem, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_NE(row(3).find("CUMULATIVE"), std::string::npos);  // the heading stays
    for (int r = 7; r <= 23; ++r) {
        EXPECT_EQ(yagi::test::trim_right(row(r)), "") << "row " << r;
    }
    command(kOptionsMenu, kBoomLengthItem, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_TRUE(finished_);
}

class PrinterTest : public ProgramTest {
  protected:
    void TearDown() override { ::unsetenv("PRINTER_COMMAND"); }
};

TEST_F(PrinterTest, PrintResultsSendsThePrintOutToTheSpooler) {
    design_small();
    ::setenv("PRINTER_COMMAND", "cat > printed.txt", 1);
    command(kOptionsMenu, kPrintItem, "");
    EXPECT_EQ(row(2).substr(0, 35), "Hit <ENTER> to Begin Printing. . . ");
    // Other keys are ignored; Escape gives up.
    command(kOptionsMenu, kPrintItem, "x{F2}{Esc}");
    EXPECT_TRUE(finished_);
    EXPECT_FALSE(work_.exists("printed.txt"));
    command(kOptionsMenu, kPrintItem, "x{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(work_.read("printed.txt"), print_out(*state_.design.design));
    EXPECT_FALSE(shows("Hit <ENTER> to Begin Printing"));  // the screen is rebuilt
}

TEST_F(PrinterTest, APrinterFailureIsReported) {
    design_small();
    ::setenv("PRINTER_COMMAND", "echo out of paper >&2; exit 3", 1);
    const int beeps = vt_.beep_count();
    command(kOptionsMenu, kPrintItem, "{Enter}");
    EXPECT_FALSE(finished_);  // the message waits for OK
    EXPECT_TRUE(shows("Printer error")) << screen().dump();
    EXPECT_TRUE(shows("out of paper"));
    EXPECT_TRUE(shows("< OK >"));
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    ::setenv("PRINTER_COMMAND", "no-such-printer-command-here", 1);
    command(kOptionsMenu, kPrintItem, "{Enter}");
    EXPECT_TRUE(shows("Printer command not available")) << screen().dump();
    command(kOptionsMenu, kPrintItem, "{Enter}{Enter}");
    EXPECT_TRUE(finished_);
}

TEST_F(PrinterTest, EscapeStopsAPrinterThatHangs) {
    design_small();
    ::setenv("PRINTER_COMMAND", "sleep 1000", 1);
    command(kOptionsMenu, kPrintItem, "{Enter}{Esc}");
    EXPECT_FALSE(finished_);  // the message waits for OK
    EXPECT_TRUE(shows("Printing stopped: nothing was printed")) << screen().dump();
    command(kOptionsMenu, kPrintItem, "{Enter}{Esc}{Enter}");
    EXPECT_TRUE(finished_);
}

TEST_F(ProgramTest, SaveAsWritesTheDesignFile) {
    design_in_inches();
    command(kOptionsMenu, kSaveItem, "");
    EXPECT_SCREEN_ROWS(screen(), 10, R"(
                      ┌───────────── Save as ──────────────┐
                      │                                    │
                      │   Enter Filename [.INP]            │
                      │                                    │
                      └────────────────────────────────────┘)");
    EXPECT_EQ(screen().text(25, 37, 9), "Hit <ESC>");
    command(kOptionsMenu, kSaveItem, "test{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(state_.help_context, Help::Saving);
    const Design& d = *state_.design.design;
    EXPECT_EQ(work_.read("TEST.INP"), design_file_text(d, vt_.manual_clock().date_text()));
    const yagi::DesignRecord read =
        yagi::read_design(work_.path() / "TEST.INP", yagi::kArgelonLimits, {});
    EXPECT_EQ(read.n, 10);
    EXPECT_EQ(read.units_code, "I");
    EXPECT_EQ(yagi::value(read.element(10).diameter), 0.41);
    // Every number in an 11-character field with five decimals.
    EXPECT_NE(work_.read("TEST.INP").find("\r\n    0.41000\r\n"), std::string::npos);
}

TEST_F(ProgramTest, SaveAsAsksBeforeOverwriting) {
    design_in_inches();
    work_.write("TEST.INP", "old");
    command(kOptionsMenu, kSaveItem, "test{Enter}");
    EXPECT_TRUE(shows("TEST.INP Exists...Overwrite ?"));
    command(kOptionsMenu, kSaveItem, "test{Enter}{Right}{Enter}");  // NO
    EXPECT_EQ(work_.read("TEST.INP"), "old");
    command(kOptionsMenu, kSaveItem, "test{Enter}{Esc}");
    EXPECT_EQ(work_.read("TEST.INP"), "old");
    command(kOptionsMenu, kSaveItem, "test{Enter}{Enter}");  // YES
    EXPECT_NE(work_.read("TEST.INP"), "old");
}

TEST_F(ProgramTest, SaveAsGivenUpLeavesTheScreenAsItWas) {
    design_in_inches();
    for (const char* keys : {"{Esc}", "{Enter}"}) {
        tk_.print_at(20, 5, "marker");
        command(kOptionsMenu, kSaveItem, keys);
        EXPECT_TRUE(finished_) << keys;
        EXPECT_NE(row(20).find("marker"), std::string::npos) << keys;
        EXPECT_EQ(screen().text(25, 37, 9), "Hit <ALT>") << keys;
    }
    EXPECT_TRUE(fs::is_empty(work_.path()));
}

TEST_F(ProgramTest, ALongDesignIsSavedWithANotice) {
    // 3197 in is the longest boom the hint offers: 39 wavelengths, 99 directors;
    // the report pauses after the summary and after each of its 6 table pages.
    choose_units(Units::Inches);
    command(
        kOptionsMenu, kBoomLengthItem,
        "144{Enter}3197{Enter}{Enter}.41{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    ASSERT_TRUE(finished_);
    ASSERT_EQ(state_.design.design->element_count(), 101);
    command(kOptionsMenu, kSaveItem, "long{Enter}");
    EXPECT_TRUE(shows("The design has 101 elements; ARGELON analyses at most 44."))
        << screen().dump();
    EXPECT_EQ(work_.read("LONG.INP"),
              design_file_text(*state_.design.design, vt_.manual_clock().date_text()));
}

TEST_F(ProgramTest, ASaveThatFailsShowsTheDiskError) {
    design_in_inches();
    // The current directory is gone: the file cannot be written.
    fs::create_directory(work_.path() / "gone");
    fs::current_path(work_.path() / "gone");
    fs::remove(work_.path() / "gone");
    const int beeps = vt_.beep_count();
    command(kOptionsMenu, kSaveItem, "test{Enter}");
    EXPECT_FALSE(finished_);  // the message waits for OK
    EXPECT_TRUE(shows("  Disk error")) << screen().dump();
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    EXPECT_TRUE(state_.design.design.has_value());  // the design stays
    fs::current_path(work_.path());
}

}  // namespace
}  // namespace dorvek::testing
