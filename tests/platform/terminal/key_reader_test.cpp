// The key reader's traps: F1 runs help and reading goes on, Ctrl+C ends the program.
#include <gtest/gtest.h>

#include "platform/terminal/virtual_terminal.h"

namespace yagi {
namespace {

TEST(KeyReader, F1RunsTheHelpHandlerAndReadingGoesOn) {
    VirtualTerminal vt;
    int helps = 0;
    vt.set_help_handler([&] {
        ++helps;
        // The help screen reads its own keys; F1 there is just a key.
        EXPECT_EQ(vt.read_key(), keys::function_key(1));
        EXPECT_EQ(vt.read_key(), keys::kEnter);
    });
    vt.script("{F1}{F1}{Enter}x");
    EXPECT_EQ(vt.read_key(), (Key{U'x', 0}));
    EXPECT_EQ(helps, 1);
}

TEST(KeyReader, F1IsAnOrdinaryKeyWhileTheTrapIsOff) {
    VirtualTerminal vt;
    int helps = 0;
    vt.set_help_handler([&] { ++helps; });
    vt.set_help_trap(false);
    vt.script("{F1}");
    EXPECT_EQ(vt.read_key(), keys::function_key(1));
    EXPECT_EQ(helps, 0);
}

TEST(KeyReader, CtrlCThrowsProgramExitEvenWithoutWaiting) {
    VirtualTerminal vt;
    vt.script("a{Ctrl+C}b");
    EXPECT_EQ(vt.read_key(), (Key{U'a', 0}));
    EXPECT_THROW(vt.read_event_nowait(), ProgramExit);
    EXPECT_EQ(vt.read_key(), (Key{U'b', 0}));
}

TEST(KeyReader, PushedBackEventsComeFirstAndMouseEventsUpdateTheState) {
    VirtualTerminal vt;
    vt.script("{Click 1,12}");
    vt.push_back(keys::kEnter);
    EXPECT_EQ(vt.read_key(), keys::kEnter);
    EXPECT_EQ(std::get<MouseEvent>(vt.read_event()), (MouseEvent{1, 12, true, false}));
    EXPECT_TRUE(vt.mouse_state().left);
    EXPECT_EQ(std::get<MouseEvent>(vt.read_event()), (MouseEvent{1, 12, false, false}));
    EXPECT_FALSE(vt.mouse_state().left);
}

TEST(KeyReader, ReadKeySkipsMouseEvents) {
    VirtualTerminal vt;
    vt.script("{Click 5,5}{RClick 6,6}q");
    EXPECT_EQ(vt.read_key(), (Key{U'q', 0}));
}

// A terminal too small for the grid shows a notice instead: keys and clicks
// made then would act on a screen nobody sees.
TEST(KeyReader, KeysAndClicksAreDroppedWhileTheGridIsNotShown) {
    VirtualTerminal vt;
    int helps = 0;
    vt.set_help_handler([&] { ++helps; });
    vt.set_grid_visible(false);
    vt.script("a{F1}{Click 5,5}{Enter}");
    EXPECT_THROW(vt.read_event(), InputExhausted);
    EXPECT_EQ(helps, 0);
    EXPECT_EQ(vt.mouse_state(), MouseEvent{});

    vt.set_grid_visible(true);
    vt.script("b");
    EXPECT_EQ(vt.read_key(), (Key{U'b', 0}));
}

TEST(KeyReader, CtrlCEndsTheProgramEvenWhileTheGridIsNotShown) {
    VirtualTerminal vt;
    vt.set_grid_visible(false);
    vt.script("x{Ctrl+C}");
    EXPECT_THROW(vt.read_event(), ProgramExit);
}

}  // namespace
}  // namespace yagi
