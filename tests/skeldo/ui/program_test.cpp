// SKELDO's shell: start-up, the menu bar's check marks and shortcut keys, New,
// Exit with its questions, Ctrl+C, the help key and the error trap.
#include <gtest/gtest.h>

#include "skeldo/core/argelon_file.h"
#include "skeldo/ui/interactive.h"
#include "tests/skeldo/ui/program_fixture.h"

namespace skeldo::test {
namespace {

using ShellTest = SkeldoScreenTest;

TEST_F(ShellTest, StartUpScreenWithTheUnitsMenuOnInches) {
    EXPECT_SCREEN_ROWS(vt_.screen(), 1, R"(
  Files  Options  Algorithm  Units  Mount  Help)");
    EXPECT_EQ(row(25).substr(0, 46), " SKELDO 7.06  8/91     <F1> Help    Use <TAB> ");
    EXPECT_EQ(vt_.screen().at(12, 40).bg, 1);  // the work area: white on blue
    EXPECT_EQ(vt_.screen().at(25, 70).fg, 4);  // the directory in the highlight red
    run("{Alt+U}");
    EXPECT_SCREEN_ROWS(screen(), 1, R"(
  Files  Options  Algorithm  Units  Mount  Help
                            ┌──────────────────┐
                            │»Inches / Inches  │
                            │ Meters / Cm.     │
                            │ Feet / Inches    │
                            │ Cm. / Cm.        │
                            └──────────────────┘)");
    EXPECT_NE(row(25).find("Hit <ALT>"), std::string::npos);
}

TEST_F(ShellTest, NewMovesTheUnitsMarkToFeetAndKeepsTheMountMark) {
    command(kMountMenu, 3, "");
    command(kFilesMenu, 7, "");
    EXPECT_EQ(table().units_code, 'E');
    EXPECT_FALSE(st().mounting.has_value());
    run("{Alt+U}");
    EXPECT_EQ(screen().text(3, 29, 20), "│ Inches / Inches  │");
    EXPECT_EQ(screen().text(5, 29, 20), "│»Feet / Inches    │");
    run("{Alt+M}");
    EXPECT_NE(row(5).find("»Through Boom"), std::string::npos);
}

TEST_F(ShellTest, F5F3AndF9DoNothingWithoutADesign) {
    const std::string idle = vt_.screen().dump();
    run("{F5}{F3}{F9}");
    EXPECT_FALSE(finished_);
    // Only the hint on the bottom line has changed, to "Hit <ALT>".
    const std::string now = screen().dump();
    EXPECT_EQ(now.substr(0, now.rfind('\n')), idle.substr(0, idle.rfind('\n')));
    EXPECT_EQ(vt_.beep_count(), 0);
}

TEST_F(ShellTest, AfterAYoLoadF2ConvertsAndF3SavesAsArgelon) {
    work_.write("3EL20M.YAG", kThreeElementYag);
    run("{F4}{Enter}{Space}{F2}");
    EXPECT_TRUE(shows("Frequency (mHz)    14.200")) << screen().dump();
    // F2: frequency and reference diameter, then the whole design at once.
    run("{F4}{Enter}{Space}{F2}{Enter}{Enter}{Space}{F3}");
    EXPECT_TRUE(shows("Enter Filename [.INP]"));
    EXPECT_TRUE(shows("│3EL20M "));
}

TEST_F(ShellTest, F10RunsNewAlsoFromTheOpenOptionsMenu) {
    work_.write("3EL20M.INP", kThreeElementInp);
    run("{F7}{Enter}");
    ASSERT_EQ(table().n, 3);
    st().results = true;
    program_.redraw();
    // The Options menu open on Print Results, whose text shows F10.
    run("{Alt+O}{Down}{Down}");
    EXPECT_NE(row(5).find("Print Results       F10"), std::string::npos);
    run("{Alt+O}{Down}{Down}{F10}");
    EXPECT_EQ(table().n, 0);
    EXPECT_FALSE(st().results);
    EXPECT_EQ(row(1).find("File:"), std::string::npos);
}

TEST_F(ShellTest, ExitYesCancelKeepsTheDesign) {
    work_.write("3EL20M.INP", kThreeElementInp);
    run("{F7}{Enter}{Ctrl+X}{Enter}");
    EXPECT_SCREEN_ROWS(screen(), 8, R"(
                    ┌─────────────────────────────────────┐
                    │           Save 3EL20M.INP           │
                    ├─────────────────────────────────────┤
                    │    < NO >   < YES >   < CANCEL >    │
                    └─────────────────────────────────────┘)");
    run("{Ctrl+X}{Enter}{Right}{Right}{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_EQ(table().n, 3);
    EXPECT_EQ(st().current_name, "3EL20M.INP");
    EXPECT_FALSE(shows("Save 3EL20M.INP"));
    // Escape at "Quit?" and NO keep it too.
    run("{Ctrl+X}{Esc}{Ctrl+X}{Right}{Enter}");
    EXPECT_FALSE(finished_);
    // NO to saving ends the program.
    run("{Ctrl+X}{Enter}{Enter}");
    EXPECT_TRUE(finished_);
}

TEST_F(ShellTest, ExitYesYesWritesTheDesignAfterTheOverwriteQuestion) {
    work_.write("3EL20M.INP", kThreeElementInp);
    // The file is there: NO to overwriting goes back to the menu.
    run("{F7}{Enter}{Ctrl+X}{Enter}{Right}{Enter}{Right}{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_EQ(work_.read("3EL20M.INP"), kThreeElementInp);
    run("{Ctrl+X}{Enter}{Right}{Enter}{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_NE(work_.read("3EL20M.INP").find("ARGELON FROM YO"), std::string::npos);
}

TEST_F(ShellTest, QuittingATypedDesignAsksNothingMore) {
    command(kOptionsMenu, 1, "14{Enter}{Enter}1{Enter}1{Enter}10{Enter}1{Enter}{Space}");
    ASSERT_EQ(table().n, 1);
    run("{Ctrl+X}{Enter}");
    EXPECT_TRUE(finished_);
}

TEST_F(ShellTest, CtrlCLeavesThroughProgramExit) {
    vt_.script("{Alt+F}{Ctrl+C}");
    EXPECT_THROW(program_.main_loop(), yagi::ProgramExit);
}

TEST_F(ShellTest, HelpMenuAndF1FollowTheContext) {
    // Context 0 at start-up: F1 shows nothing.
    run("{F1}");
    EXPECT_FALSE(shows("< OK >"));
    command(kHelpMenu, 7, "");
    EXPECT_TRUE(shows("Units for Element Length-Spacing/Diameter:"));
    EXPECT_EQ(st().help_context, Help::Units);
    command(kHelpMenu, 7, "{Esc}");
    // F1 at the menu shows the last topic chosen.
    run("{F1}");
    EXPECT_TRUE(shows("Units for Element Length-Spacing/Diameter:"));
    // During a conversion: the topic of its direction.
    command(kOptionsMenu, 1, "{F1}");
    EXPECT_TRUE(shows("Tapered to Cylindrical Elements:"));
    command(kOptionsMenu, 2, "{F1}");
    EXPECT_TRUE(shows("Cylindrical to Tapered Elements:"));
}

TEST_F(ShellTest, MountingHelpPagesGoBackAndForth) {
    command(kHelpMenu, 4, "");
    EXPECT_TRUE(shows("Element to Boom mounting:"));
    EXPECT_TRUE(shows("< MORE >"));
    command(kHelpMenu, 4, "{Enter}");  // MORE
    EXPECT_TRUE(shows("Element to Boom mounting cont.:"));
    EXPECT_TRUE(shows("< PREVIOUS >"));
    command(kHelpMenu, 4, "{Enter}{Right}{Enter}{Enter}{Right}{Enter}");  // PREVIOUS twice
    EXPECT_TRUE(shows("Element to Boom mounting:"));
    EXPECT_FALSE(shows("cont.:"));
    command(kHelpMenu, 4, "{Enter}{Enter}");  // OK on page 2 ends
    EXPECT_TRUE(finished_);
    command(kHelpMenu, 4, "{Right}{Enter}");  // DONE on page 1 ends
    EXPECT_TRUE(finished_);
}

TEST_F(ShellTest, ADivisionByZeroShowsTheDataErrorAndReturnsToTheMenu) {
    // The schedule line names two diameters, the elements have three sections:
    // the tip has no diameter.
    std::string yag = kThreeElementYag;
    yag.replace(yag.find("     0.875"), 10, "");
    work_.write("BAD.YAG", yag);
    run("{F4}{Enter}{Space}{F2}{Enter}{Enter}");
    EXPECT_FALSE(finished_);
    const yagi::Screen& shown = last_wait();
    // Centred: column 40 - 35 / 2, rounded.
    EXPECT_EQ(shown.row_text(23).substr(21, 35), "  Error in data... Check YAG file  ");
    EXPECT_EQ(shown.at(23, 25).fg, 4);  // the highlight colours
    EXPECT_EQ(shown.at(23, 25).bg, 15);
    EXPECT_EQ(row(23).find("Error"), std::string::npos);
    EXPECT_NE(row(25).find("Hit <ALT>"), std::string::npos);
}

TEST_F(ShellTest, AnyOtherRunTimeErrorIsNamedWhereTheDataErrorStands) {
    // An overflow while the menu waits for a key: the help key's handler
    // stands in for the failing step.
    vt_.set_help_handler([] { throw yagi::RunTimeError(yagi::kOverflow, "Overflow"); });
    const int beeps = vt_.beep_count();
    run("{F1}{Ctrl+X}");
    EXPECT_FALSE(finished_);
    const yagi::Screen& shown = last_wait();
    EXPECT_EQ(vt_.recorder.waits.back(), 2.0);
    // Centred: column 40 - 30 / 2.
    EXPECT_EQ(shown.text(23, 25, 30), " Calculation failed: overflow ");
    EXPECT_EQ(shown.at(23, 30).fg, 4);  // the highlight colours
    EXPECT_EQ(shown.at(23, 30).bg, 15);
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    // The menu took the next key.
    EXPECT_TRUE(shows("Quit?"));
    EXPECT_EQ(row(23).find("failed"), std::string::npos);
}

TEST_F(ShellTest, TheMonochromeSchemeDrawsOnBlack) {
    st().colour = false;
    program_.redraw();
    EXPECT_EQ(vt_.screen().at(12, 40).bg, 0);
    EXPECT_EQ(vt_.screen().at(25, 70).fg, 0);  // the directory: black on white
}

TEST(SkeldoInteractiveTest, EveryWayOutPassesTheExitScreen) {
    yagi::test::TempDir dir{yagi::test::TempDir::Enter::Yes};
    RecordingTerminal vt;
    vt.script("{Ctrl+C}");
    EXPECT_EQ(run_interactive(vt, {}), 0);
    ASSERT_FALSE(vt.recorder.shown.empty());
    EXPECT_EQ(vt.recorder.shown.back().text(10, 30, 30), "SKELDO - tapered Yagi elements");
    EXPECT_EQ(vt.screen().dump().find("SKELDO"), std::string::npos);
    // Quit from the menu.
    RecordingTerminal quit;
    quit.script("{Ctrl+X}{Enter}");
    EXPECT_EQ(run_interactive(quit, {}), 0);
    EXPECT_EQ(quit.recorder.shown.back().text(10, 30, 6), "SKELDO");
}

TEST(SkeldoInteractiveTest, ADesignThatCannotBeReadIsReportedAndMonoIsTaken) {
    yagi::test::TempDir dir{yagi::test::TempDir::Enter::Yes};
    RecordingTerminal vt;
    EXPECT_FALSE(yagi::run_headless([&] { run_interactive(vt, {true, "MISSING.INP"}); }));
    EXPECT_NE(vt.exhausted_screen().dump().find("  Loading error"), std::string::npos);
    RecordingTerminal mono;
    EXPECT_FALSE(yagi::run_headless([&] { run_interactive(mono, {true, ""}); }));
    EXPECT_EQ(mono.exhausted_screen().at(12, 40).bg, 0);
}

}  // namespace
}  // namespace skeldo::test
