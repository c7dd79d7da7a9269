// The DORVEK shell headless: start-up, the menus with their states, check marks
// and shortcut keys, help, Quit, Ctrl+C and the closing screen.
#include <filesystem>

#include "common/ui/status_line.h"
#include "dorvek/ui/interactive.h"
#include "tests/dorvek/ui/program_fixture.h"

namespace dorvek::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(ProgramTest, StartUpScreen) {
    run("");
    EXPECT_FALSE(finished_);
    EXPECT_SCREEN_ROWS(screen(), 1, R"(
  Options  Display  Units  Mounting  Help
)");
    for (int r = 2; r <= 24; ++r) {
        EXPECT_EQ(yagi::test::trim_right(row(r)), "") << "row " << r;
    }
    EXPECT_EQ(row(25).substr(0, 45), " DORVEK Yagi Design 8/91  <F1> Help Hit <ALT>");
    // The directory ends in column 79.
    const std::string dir = yagi::directory_text(fs::current_path().string());
    EXPECT_EQ(row(25).substr(row(25).size() - dir.size() - 1), dir + " ");
    // Bright white on blue; the status line black on white, its directory red.
    EXPECT_EQ(screen().at(12, 40), (yagi::Cell{U' ', 15, 1}));
    EXPECT_EQ(screen().at(25, 2), (yagi::Cell{U'D', 0, 15}));
    EXPECT_EQ(screen().at(25, screen().find(25, "DIR ")).fg, 4);
    EXPECT_EQ(state_.help_context, Help::UsingProgram);
}

TEST_F(ProgramTest, MonochromeSchemeFromTheDisplayMenu) {
    command(kDisplayMenu, 2, "");
    EXPECT_FALSE(state_.colour);
    EXPECT_EQ(screen().at(12, 40).bg, 0);
    EXPECT_EQ(screen().at(25, screen().find(25, "DIR ")).fg, 0);
    run("{Alt+D}");
    EXPECT_SCREEN_ROWS(screen(), 2, R"(
          ┌─────────────┐
          │ Color       │
          │»Monochrome  │
          └─────────────┘)");
    command(kDisplayMenu, 1, "");
    EXPECT_EQ(screen().at(12, 40).bg, 1);
}

TEST_F(ProgramTest, UnitsAndMountingMoveTheirCheckMarksAndClearTheReport) {
    design_small("{Enter}");  // the table page is still up
    ASSERT_TRUE(shows("CUMULATIVE"));
    command(kUnitsMenu, 2, "");
    EXPECT_EQ(state_.design.units, Units::Centimetres);
    EXPECT_EQ(state_.help_context, Help::Units);
    EXPECT_FALSE(shows("CUMULATIVE"));
    run("{Alt+U}");
    EXPECT_SCREEN_ROWS(screen(), 2, R"(
                   ┌──────────────┐
                   │ In./In.      │
                   │»Cm./Cm.      │
                   │ Wavelengths  │
                   └──────────────┘)");
    command(kMountingMenu, 3, "");
    EXPECT_EQ(state_.design.mounting, Mounting::ThroughBoomUninsulated);
    run("{Alt+M}");
    EXPECT_SCREEN_ROWS(screen(), 2, R"(
                          ┌─────────────────────────────┐
                          │ Boomless                    │
                          │ Through Boom (insulated)    │
                          │»Through Boom (uninsulated)  │
                          └─────────────────────────────┘)");
    // The design keeps the units and mounting it was made with.
    ASSERT_TRUE(state_.design.design.has_value());
    EXPECT_EQ(state_.design.design->inputs.units, Units::Wavelengths);
    EXPECT_EQ(state_.design.design->inputs.mounting, Mounting::Boomless);
}

TEST_F(ProgramTest, SaveAndPrintAreGreyedUntilADesignThatAllowsThem) {
    using yagi::kItemEnabled;
    using yagi::kItemGreyed;
    EXPECT_EQ(tk_.menu_item_state(kOptionsMenu, kPrintItem), kItemGreyed);
    EXPECT_EQ(tk_.menu_item_state(kOptionsMenu, kSaveItem), kItemGreyed);
    run("{F9}");
    EXPECT_FALSE(shows("Hit <ENTER> to Begin Printing"));

    // In wavelengths: printable, not savable; F5 does nothing.
    design_small();
    EXPECT_EQ(tk_.menu_item_state(kOptionsMenu, kPrintItem), kItemEnabled);
    EXPECT_EQ(tk_.menu_item_state(kOptionsMenu, kSaveItem), kItemGreyed);
    run("{F5}");
    EXPECT_FALSE(shows("Save as"));
    run("{F9}");
    EXPECT_TRUE(shows("Hit <ENTER> to Begin Printing. . ."));

    // Boomless in inches: savable.
    design_in_inches();
    EXPECT_EQ(tk_.menu_item_state(kOptionsMenu, kSaveItem), kItemEnabled);
    run("{F5}");
    EXPECT_TRUE(shows("Save as"));

    // Through the boom: not savable again, and an abandoned design prints nothing.
    choose_mounting(Mounting::ThroughBoomInsulated);
    command(kOptionsMenu, kBoomLengthItem,
            "144{Enter}181{Enter}{Enter}1{Enter}.41{Enter}{Enter}{Enter}");
    EXPECT_TRUE(state_.design.design.has_value());
    EXPECT_EQ(tk_.menu_item_state(kOptionsMenu, kSaveItem), kItemGreyed);
    command(kOptionsMenu, kMinimumGainItem, "{Esc}");
    EXPECT_FALSE(state_.design.design.has_value());
    EXPECT_EQ(tk_.menu_item_state(kOptionsMenu, kPrintItem), kItemGreyed);
}

TEST_F(ProgramTest, ShortcutKeysStartTheDesigns) {
    run("{F2}");
    EXPECT_TRUE(shows("Design Frequency (mHz) ?"));
    EXPECT_EQ(state_.design.mode, DesignMode::BoomLength);
    run("{F3}");
    EXPECT_EQ(state_.design.mode, DesignMode::MinimumGain);
    run("{Alt+O}b");
    EXPECT_EQ(state_.design.mode, DesignMode::BoomLength);
    EXPECT_TRUE(shows("Design Frequency (mHz) ?"));
}

TEST_F(ProgramTest, HelpAtStartUpShowsTheFirstTopic) {
    run("{F1}");
    EXPECT_SCREEN_ROWS(screen(), 2, R"(
   ┌───────────────────────────────────────────────────────────────────────┐
   │Using This Program:                                                    │
   │DORVEK is run from its pull-down menus, with the keyboard or a mouse.  │
   │Press the ALT key, or click the left mouse button with the pointer on  │
   │the top line, to enter the menu bar. ESC, or a click away from the     │
   │window, backs up to the previous window or screen. Without a mouse,    │
   │TAB or the cursor keys select the menu options. Hot keys, shown beside │
   │the menu items, perform functions such as saving a file at once. The   │
   │bottom line of the screen shows the key that leaves the current window.│
   │                                                                       │
   │The Display, Units and Mounting menus mark the current selection with  │
   │the check symbol "»" at its left. A selection, once changed, stays in  │
   │force until another one is made: a new design uses the units and the   │
   │mounting checked when it starts.                                       │
   ├───────────────────────────────────────────────────────────────────────┤
   │                                < OK >                                 │
   └───────────────────────────────────────────────────────────────────────┘)");
    EXPECT_EQ(screen().text(25, 37, 9), "         ");  // the cue is blank meanwhile
    // Closing it leaves the screen as it was and the hint for Alt.
    run("{Enter}");
    EXPECT_FALSE(shows("Using This Program:"));
    EXPECT_EQ(screen().text(25, 37, 9), "Hit <ALT>");
}

TEST_F(ProgramTest, HelpFollowsTheContext) {
    struct Case {
        const char* setup;  // keys given to the main loop first
        const char* heading;
    };
    const Case cases[] = {
        {"", "Using This Program:"},
        {"{Alt+U}c", "Units for Element Length-Spacing/Diameter:"},
        {"{F2}{Esc}", "Elementing Mounting:"},
        {"{F6}{Esc}", "Saving to File:"},
        {"{Alt+H}s{Enter}", "Saving to File:"},  // the Help menu leaves the context alone
    };
    for (const Case& c : cases) {
        run(std::string(c.setup) + "{F1}");
        EXPECT_TRUE(shows(c.heading)) << c.setup << "\n" << screen().dump();
        run("{Esc}");
    }
    // Each Help menu item shows its own topic.
    const char* headings[] = {"Using This Program:", "Elementing Mounting:",
                              "Units for Element Length-Spacing/Diameter:", "Saving to File:"};
    for (int item = 1; item <= 4; ++item) {
        command(kHelpMenu, item, "");
        EXPECT_TRUE(shows(headings[item - 1])) << item;
    }
}

TEST_F(ProgramTest, QuitAsksAndNoReturnsToTheMenuBar) {
    run("{Ctrl+X}");
    EXPECT_SCREEN_ROWS(screen(), 8, R"(
                       ┌───────────────────────────────┐
                       │             Quit?             │
                       ├───────────────────────────────┤
                       │      < YES >      < NO >      │
                       └───────────────────────────────┘)");
    EXPECT_EQ(screen().text(25, 37, 9), "Use <TAB>");
    run("{Ctrl+X}{Right}{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_FALSE(shows("Quit?"));
    EXPECT_EQ(screen().text(25, 37, 9), "Hit <ALT>");
    run("{Ctrl+X}{Esc}{Alt+O}x{Enter}");
    EXPECT_TRUE(finished_);
}

TEST_F(ProgramTest, ControlCEndsAtOnceFromAPrompt) {
    vt_.script("{F3}144{Enter}{Ctrl+C}");
    EXPECT_THROW(program_.main_loop(), yagi::ProgramExit);
}

TEST(DorvekInteractiveTest, EveryWayOutEndsOnTheClosingScreen) {
    for (const char* script : {"{F2}14{Ctrl+C}", "{Ctrl+X}{Enter}"}) {
        yagi::test::TempDir dir(yagi::test::TempDir::Enter::Yes);
        yagi::VirtualTerminal vt;
        vt.script(script);
        const double start = vt.manual_clock().monotonic_seconds();
        EXPECT_EQ(run_interactive(vt, InteractiveOptions{}), 0) << script;
        // The note stood for a tenth of a second; the screen is cleared after it.
        EXPECT_GE(vt.manual_clock().monotonic_seconds() - start, 0.1) << script;
        EXPECT_EQ(vt.screen().dump(), std::string(24, '\n')) << script;
        EXPECT_EQ(vt.screen().at(12, 40), (yagi::Cell{U' ', 7, 0}));
    }
}

TEST(DorvekInteractiveTest, MonoAndAColourlessTerminalStartMonochrome) {
    for (const auto& [colours, mono] : {std::pair{true, true}, std::pair{false, false}}) {
        yagi::test::TempDir dir(yagi::test::TempDir::Enter::Yes);
        yagi::VirtualTerminal vt;
        vt.set_has_colors(colours);
        InteractiveOptions options;
        options.mono = mono;
        // The script runs out at the menu bar.
        EXPECT_FALSE(yagi::run_headless([&] { run_interactive(vt, options); }));
        EXPECT_EQ(vt.exhausted_screen().at(12, 40).bg, 0);
        EXPECT_EQ(vt.exhausted_screen().text(25, 37, 9), "Hit <ALT>");
    }
}

TEST_F(ProgramTest, ChangeDirectoryShowsTheNewDirectory) {
    fs::create_directory(work_.path() / "designs");
    command(kOptionsMenu, kChangeDirectoryItem, "");
    EXPECT_TRUE(shows("Change DIR"));
    EXPECT_EQ(state_.help_context, Help::Saving);
    command(kOptionsMenu, kChangeDirectoryItem, "{End}/designs{Enter}");
    EXPECT_TRUE(finished_);
    const fs::path designs = fs::canonical(work_.path() / "designs");
    EXPECT_EQ(fs::current_path(), designs);
    EXPECT_NE(row(25).find(yagi::directory_text(designs.string())), std::string::npos);
    EXPECT_EQ(state_.directory, designs.string());
    // An empty entry closes the window and changes nothing.
    std::string erase = "{End}";
    for (std::size_t i = 0; i < designs.string().size(); ++i) {
        erase += "{BS}";
    }
    command(kOptionsMenu, kChangeDirectoryItem, erase + "{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(fs::current_path(), designs);
}

}  // namespace
}  // namespace dorvek::testing
