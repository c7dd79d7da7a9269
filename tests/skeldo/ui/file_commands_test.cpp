// The Files menu of SKELDO and its results: loading both file types, the
// file-name and title dialogs, Save, Save as ARGELON and Save as YO, Save
// Results and Print Results, and a design named on the command line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "common/core/design_file.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/results_report.h"
#include "tests/skeldo/ui/program_fixture.h"

namespace skeldo::test {
namespace {

namespace fs = std::filesystem;

class FileCommandsTest : public SkeldoScreenTest {
  protected:
    void load_inp() {
        work_.write("3EL20M.INP", kThreeElementInp);
        run("{F7}{Enter}");
        ASSERT_EQ(table().n, 3);
    }
    void load_yag() {
        work_.write("3EL20M.YAG", kThreeElementYag);
        run("{F4}{Enter}{Space}");
        ASSERT_EQ(table().n, 3);
    }
};

TEST_F(FileCommandsTest, LoadingAnArgelonFile) {
    load_inp();
    EXPECT_EQ(st().file_type, FileType::Inp);
    EXPECT_TRUE(st().argelon_loaded);
    EXPECT_EQ(st().current_name, "3EL20M.INP");
    EXPECT_EQ(table().units_code, 'E');
    // 35.6 ft of reflector: 75.3 / 5.425 m = 13.9 MHz, in the 20 m band.
    EXPECT_EQ(table().frequency, 14.2);
    EXPECT_EQ(st().help_context, Help::UsingSkeldo);
    EXPECT_EQ(screen().text(1, 63, 16), "File: 3EL20M.INP");
    EXPECT_EQ(screen().at(1, 63).fg, 4);  // highlight: red on white
    EXPECT_EQ(screen().at(1, 63).bg, 15);
    // F8 now starts Cylindrical to Taper.
    run("{F8}");
    EXPECT_TRUE(shows("Frequency (mHz)    14.200"));
}

TEST_F(FileCommandsTest, NoFilesOffersToChangeDirectory) {
    run("{F7}");
    EXPECT_TRUE(shows("No .INP files could be found."));
    run("{F4}");
    EXPECT_TRUE(shows("No .YAG files could be found."));
    run("{F4}{Right}{Enter}");
    EXPECT_TRUE(shows("Enter new drive/directory specs.:"));
}

TEST_F(FileCommandsTest, ALoadingErrorOffersTheListAgainAndKeepsTheDesign) {
    load_inp();
    work_.write("BAD.INP", " 3\r\nE\r\n35.6\r\n");  // ends before its lengths do
    // The list is sorted: BAD.INP second.
    run("{F7}{Down}{Enter}");
    EXPECT_TRUE(shows("  Loading error"));
    run("{F7}{Down}{Enter}{Enter}");
    EXPECT_TRUE(shows("< Cancel >"));
    run("{F7}{Down}{Enter}{Enter}{Esc}");
    EXPECT_EQ(table().n, 3);
    EXPECT_EQ(st().current_name, "3EL20M.INP");
}

TEST_F(FileCommandsTest, MoreThanSixteenElementsAreRefused) {
    std::string yag = "Big\r\n 14.2 mHz\r\n 17 elements, inches\r\n             0.875\r\n";
    for (int k = 0; k < 17; ++k) {
        yag += "   0.000   100.000\r\n";
    }
    work_.write("BIG.YAG", yag);
    run("{F4}{Enter}");
    EXPECT_EQ(last_wait().text(23, 29, 21), " Exceeds 16 elements ");
    EXPECT_EQ(last_wait().at(23, 30).fg, 0);
    EXPECT_EQ(last_wait().at(23, 30).bg, 15);
    EXPECT_EQ(row(23).find("Exceeds"), std::string::npos);
    EXPECT_EQ(table().n, 0);
}

TEST_F(FileCommandsTest, AYoLoadShowsTheFileUntilAKey) {
    work_.write("3EL20M.YAG", kThreeElementYag);
    run("{F4}{Enter}");
    EXPECT_SCREEN_ROWS(screen(), 3, R"(
3-element 20 m Yagi in 3 tube sizes
14.2 mHz
3 elements, inches
             1.250     1.000     0.875
   0.000    24.000    48.000   144.020
 102.000    24.000    48.000   131.336
 204.000    24.000    48.000   119.849)");
    EXPECT_EQ(row(25), std::string(" ") + std::string(20, ' ') +
                           " > > > Hit any key to continue < < < " + std::string(22, ' '));
    run("{F4}{Enter}{Space}");
    EXPECT_EQ(st().file_type, FileType::Yag);
    EXPECT_EQ(table().frequency, 14.2);
    EXPECT_EQ(table().element(3).section_count, 3);
    EXPECT_FALSE(shows("14.2 mHz"));
}

TEST_F(FileCommandsTest, SaveWritesAYoDesignBackAsRead) {
    load_yag();
    // The file is there: overwrite YES, then the title as read.
    command(kFilesMenu, 3, "{Enter}");
    EXPECT_TRUE(shows("Enter Title for YO File:"));
    EXPECT_TRUE(shows(" in 3 tube sizes "));
    command(kFilesMenu, 3, "{Enter}{Enter}");
    EXPECT_TRUE(finished_);
    // The header lines as the reader keeps them (leading blanks are not part
    // of a field), the schedule and the elements as they were.
    std::string expected = kThreeElementYag;
    expected.replace(expected.find("\r\n 14.2"), 3, "\r\n");
    expected.replace(expected.find("\r\n 3 el"), 3, "\r\n");
    EXPECT_EQ(work_.read("3EL20M.YAG"), expected);
}

TEST_F(FileCommandsTest, SaveAsYoOfAFeetDesignSwitchesToInches) {
    load_inp();
    command(kFilesMenu, 5, "");
    EXPECT_SCREEN_ROWS(screen(), 7, R"(
                  ┌─────────────────────────────────────────┐
                  │                                         │
                  │         Enter Filename [.YAG]           │
                  │   ┌─────────────────────────────────┐   │
                  │   │3EL20M                           │   │
                  │   └─────────────────────────────────┘   │
                  │                                         │
                  ├─────────────────────────────────────────┤
                  │                < OK >                   │
                  └─────────────────────────────────────────┘)");
    command(kFilesMenu, 5, "{Enter}My beam{Enter}");
    ASSERT_TRUE(finished_);
    const std::string written = work_.read("3EL20M.YAG");
    EXPECT_EQ(written.substr(0, 39), "My beam\r\n 14.2 mHz\r\n 3 elements, inches");
    // Half of 35.6 ft in inches, the reflector at 0.
    EXPECT_NE(written.find("\r\n   0.000   213.600\r\n"), std::string::npos) << written;
    EXPECT_EQ(table().units_code, 'I');
    EXPECT_EQ(st().file_type, FileType::Yag);
    EXPECT_EQ(st().current_name, "3EL20M.YAG");
    // The design's own lengths follow the units: 35.6 ft are 427.2 in.
    EXPECT_EQ(table().element(1).file.length, " 427.2");
    EXPECT_EQ(table().element(3).file.position, " 204");
    EXPECT_TRUE(shows("File: 3EL20M.YAG"));
}

TEST_F(FileCommandsTest, AValueTooWideForAYoFieldIsNotWritten) {
    // A reflector of 1e6 ft (a half of 6e6 in) would be written with the masks' "%"
    // and read back as 0: the write-error message instead, and no file.
    work_.write("3EL20M.INP", [] {
        std::string t = kThreeElementInp;
        t.replace(t.find("35.60000"), 8, "1000000");
        return t;
    }());
    run("{F7}{Enter}");
    ASSERT_EQ(table().n, 3);
    command(kFilesMenu, 5, "{Enter}My beam{Enter}");
    EXPECT_TRUE(shows("Disk error")) << screen().dump();
    EXPECT_FALSE(work_.exists("3EL20M.YAG"));
    EXPECT_EQ(st().file_type, FileType::Inp);
}

TEST_F(FileCommandsTest, ACancelledSaveAsChangesNothing) {
    load_inp();
    for (const char* script : {"{Esc}", "{Enter}{Esc}"}) {
        command(kFilesMenu, 5, script);
        EXPECT_EQ(table().units_code, 'E') << script;
        EXPECT_EQ(st().file_type, FileType::Inp) << script;
        EXPECT_EQ(st().current_name, "3EL20M.INP") << script;
    }
    EXPECT_FALSE(work_.exists("3EL20M.YAG"));
}

TEST_F(FileCommandsTest, OverwriteNoAsksForTheNameAgain) {
    load_inp();
    work_.write("3EL20M.YAG", "old");
    command(kFilesMenu, 5, "{Enter}");
    EXPECT_TRUE(shows("3EL20M.YAG Exists...Overwrite ?"));
    command(kFilesMenu, 5, "{Enter}{Right}{Enter}");
    EXPECT_TRUE(shows("Enter Filename [.YAG]"));
    command(kFilesMenu, 5, "{Enter}{Right}{Enter}{BS}{BS}{BS}{BS}{BS}{BS}NEW{Enter}T{Enter}");
    EXPECT_EQ(work_.read("3EL20M.YAG"), "old");
    EXPECT_TRUE(work_.exists("NEW.YAG"));
    EXPECT_EQ(st().current_name, "NEW.YAG");
}

TEST_F(FileCommandsTest, ATitleThatWouldNotReadBackIsRefused) {
    load_inp();
    command(kFilesMenu, 5, "{Enter}20 MHz{Enter}");
    EXPECT_TRUE(shows("Title may not hold HZ or a comma"));
    command(kFilesMenu, 5, "{Enter}a, b{Enter}{Enter}");
    EXPECT_TRUE(shows("Enter Title for YO File:"));
    EXPECT_FALSE(work_.exists("3EL20M.YAG"));
}

TEST_F(FileCommandsTest, SaveAsArgelonNeedsEquivalentLengths) {
    load_inp();
    command(kFilesMenu, 4, "");
    const yagi::Screen& shown = last_wait();
    // Centred: column 40 - 46 / 2.
    EXPECT_EQ(shown.text(5, 17, 46), "  Must derive equivalent cylindrical lengths  ");
    EXPECT_EQ(shown.at(5, 20).fg, 4);
    EXPECT_EQ(vt_.beep_count(), 1);
    EXPECT_EQ(row(5).find("Must"), std::string::npos);
}

TEST_F(FileCommandsTest, SaveAsArgelonAfterTheYoBatchConversion) {
    load_yag();
    command(kOptionsMenu, 1, "{Enter}{Enter}{Space}");
    ASSERT_TRUE(st().results);
    command(kFilesMenu, 4, "{Enter}");
    ASSERT_TRUE(finished_);
    EXPECT_EQ(work_.read("3EL20M.INP"), format_argelon_file(table(), "01-01-1970"));
    EXPECT_NE(work_.read("3EL20M.INP").find("\r\nI\r\n"), std::string::npos);
    EXPECT_EQ(st().file_type, FileType::Inp);
    EXPECT_EQ(st().current_name, "3EL20M.INP");
}

TEST_F(FileCommandsTest, SaveResultsNamesTheFileAfterTheDesign) {
    load_yag();
    command(kOptionsMenu, 1, "{Enter}{Enter}{Space}");
    const int beeps = vt_.beep_count();
    command(kOptionsMenu, 4, "");
    EXPECT_EQ(work_.read("3EL20M.TAP"), results_report(table(), FileType::Yag));
    const yagi::Screen& shown = last_wait();
    EXPECT_EQ(shown.text(22, 25, 29), " Results saved as 3EL20M.TAP ");
    EXPECT_EQ(shown.at(22, 25).fg, 0);
    EXPECT_EQ(shown.at(22, 25).bg, 15);
    EXPECT_EQ(vt_.beep_count(), beeps);
    // Without a name: the element count and "EL.TAP".
    command(kFilesMenu, 7, "");
    command(kOptionsMenu, 1, "14{Enter}{Enter}1{Enter}1{Enter}10{Enter}1{Enter}{Space}");
    command(kOptionsMenu, 4, "");
    EXPECT_TRUE(work_.exists("1EL.TAP"));
}

TEST_F(FileCommandsTest, PrintResultsWaitsForThePrinterAndReportsItsFailure) {
    load_yag();
    command(kOptionsMenu, 1, "{Enter}{Enter}{Space}");
    ::setenv("PRINTER_COMMAND", "cat > printed.txt", 1);
    command(kOptionsMenu, 3, "");
    EXPECT_TRUE(shows("Make printer ready and hit <ENTER>, or <ESC> to abort"));
    command(kOptionsMenu, 3, "x{Esc}");
    EXPECT_FALSE(work_.exists("printed.txt"));
    command(kOptionsMenu, 3, "{Enter}");
    EXPECT_EQ(work_.read("printed.txt"), results_report(table(), FileType::Yag));
    ::setenv("PRINTER_COMMAND", "exit 3", 1);
    command(kOptionsMenu, 3, "{Enter}");
    EXPECT_FALSE(finished_);  // the message waits for OK
    EXPECT_TRUE(shows("< OK >"));
    ::unsetenv("PRINTER_COMMAND");
}

TEST_F(FileCommandsTest, ADesignNamedOnTheCommandLine) {
    fs::create_directory(work_.path() / "designs");
    work_.write("designs/3EL20M.YAG", kThreeElementYag);
    program_.load_at_start("designs/3EL20M.YAG");
    EXPECT_EQ(st().file_type, FileType::Yag);
    EXPECT_EQ(table().n, 3);
    EXPECT_EQ(fs::current_path(), fs::canonical(work_.path() / "designs"));
    EXPECT_EQ(screen().text(1, 63, 16), "File: 3EL20M.YAG");
    EXPECT_THROW(program_.load_at_start("MISSING.INP"), yagi::DesignFileError);
}

}  // namespace
}  // namespace skeldo::test
