// Buttons, edit fields and the one-event dialog step.
#include <gtest/gtest.h>

#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/toolkit_printers.h"

namespace yagi {
namespace {

using enum DialogCode;

// The Change DIR layout: interior rows 8..15, columns 20..60.
class DialogTest : public ::testing::Test {
  protected:
    void open(std::string_view text, int max_length) {
        ASSERT_TRUE(tk.window_open(1, 8, 20, 15, 60, "Change DIR"));
        tk.edit_field_open(1, text, 4, 5, 0, 0, 23, max_length);
        tk.button_open(1, 2, "OK", 8, 17, 0, 0, kPushButton);
    }
    // Runs window_do once per scripted event with the given focus; returns the codes.
    std::vector<DialogCode> steps(std::string_view script, int button, int field) {
        vt.script(script);
        std::vector<DialogCode> codes;
        while (vt.pending() > 0) {
            tk.window_do(button, field);
            codes.push_back(tk.dialog_event().code);
        }
        return codes;
    }
    VirtualTerminal vt;
    Toolkit tk{vt};
};

TEST_F(DialogTest, FieldAndButtonAreDrawnInWindowColours) {
    open("/home", 22);
    const Screen& s = vt.screen();
    EXPECT_EQ(s.text(11, 24, 23), "/home                  ");
    EXPECT_EQ(s.at(11, 24), (Cell{U'/', 0, 7}));
    EXPECT_EQ(s.text(15, 36, 6), "< OK >");
}

TEST_F(DialogTest, KeysGiveTheirEventCodes) {
    open("", 22);
    EXPECT_EQ(steps("{Enter}{Tab}{BTab}{Esc}", 0, 1),
              (std::vector<DialogCode>{Enter, Tab, ShiftTab, Escape}));
    EXPECT_EQ(
        steps("{Space}{Up}{Down}{Left}{Right}{Home}{End}{PgUp}{PgDn}{Enter}", 1, 0),
        (std::vector<DialogCode>{Space, Up, Down, Left, Right, Home, End, PgUp, PgDn, Enter}));
    EXPECT_EQ(tk.dialog_event().button, 1);
}

TEST_F(DialogTest, TypingEditsTheFocusedField) {
    open("/ho", 22);
    EXPECT_EQ(
        steps("me{BS}{BS}{BS}{Left}x{End}/ a", 0, 1),
        (std::vector<DialogCode>{None, None, None, None, None, Left, None, End, None, None, None}));
    EXPECT_EQ(tk.edit_field_text(1), "/xh/ a");
    EXPECT_EQ(vt.beep_count(), 0);
    EXPECT_TRUE(vt.cursor_visible());
    EXPECT_EQ(vt.cursor_col(), 24 + 6);
}

TEST_F(DialogTest, FieldRefusesPastItsMaximumAndBackspaceOnEmpty) {
    open("", 3);
    steps("{BS}abcd", 0, 1);
    EXPECT_EQ(tk.edit_field_text(1), "abc");
    EXPECT_EQ(vt.beep_count(), 2);
}

TEST_F(DialogTest, LongTextScrollsInsideTheVisibleColumns) {
    open("", 255);
    const std::string path = "/home/radio/antennas/yagi/forty-metres";  // 38 characters
    steps(path, 0, 1);
    EXPECT_EQ(tk.edit_field_text(1), path);
    // The 23 columns show the end of the text with the cursor in the last one.
    EXPECT_EQ(vt.screen().text(11, 24, 23), path.substr(16) + " ");
    EXPECT_EQ(vt.cursor_col(), 24 + 22);
    EXPECT_EQ(vt.screen().at(11, 47).ch, U' ');  // the window's own blank, field ends at 46
    steps("{Home}", 0, 1);
    EXPECT_EQ(vt.screen().text(11, 24, 23), path.substr(0, 23));
    EXPECT_EQ(vt.cursor_col(), 24);
}

TEST_F(DialogTest, FieldOpensWithAtMost255Characters) {
    ASSERT_TRUE(tk.window_open(1, 8, 20, 15, 60, ""));
    tk.edit_field_open(1, std::string(300, 'x'), 4, 5, 0, 0, 23, 400);
    EXPECT_EQ(tk.edit_field_text(1).size(), 255u);
}

TEST_F(DialogTest, MouseClicksPickButtonFieldOrLeave) {
    open("abc", 22);
    EXPECT_EQ(steps("{Click 15,38}", 0, 1),
              (std::vector<DialogCode>{Button, None}));  // press, release
    vt.mouse(MouseEvent{11, 25, true, false});
    tk.window_do(1, 0);
    EXPECT_EQ(tk.dialog_event().code, Field);
    EXPECT_EQ(tk.dialog_event().field, 1);
    vt.mouse(MouseEvent{15, 36, true, false});
    tk.window_do(0, 1);
    EXPECT_EQ(tk.dialog_event().code, Button);
    EXPECT_EQ(tk.dialog_event().button, 1);
    EXPECT_EQ(steps("{Click 20,5}", 0, 1), (std::vector<DialogCode>{Escape, None}));
    EXPECT_EQ(steps("{RClick 11,25}", 0, 1), (std::vector<DialogCode>{Escape, None}));
    EXPECT_EQ(steps("{Click 9,21}", 0, 1),
              (std::vector<DialogCode>{None, None}));  // inside, on nothing
}

TEST_F(DialogTest, CheckBoxesToggleAndOptionButtonsSelectOne) {
    ASSERT_TRUE(tk.window_open(1, 5, 10, 12, 50, ""));
    tk.button_open(1, 0, "Boomless", 1, 2, 0, 0, kCheckBox);
    tk.button_open(2, 1, "Inches", 3, 2, 0, 0, kOptionButton);
    tk.button_open(3, 0, "Metres", 4, 2, 0, 0, kOptionButton);
    const Screen& s = vt.screen();
    EXPECT_EQ(s.text(5, 11, 12), "[ ] Boomless");
    EXPECT_EQ(steps("{Space}", 1, 0), (std::vector<DialogCode>{Button}));
    EXPECT_EQ(tk.button_state(1), 1);
    EXPECT_EQ(s.text(5, 11, 12), "[X] Boomless");
    steps("{Click 8,12}", 0, 0);
    EXPECT_EQ(tk.button_state(2), 0);
    EXPECT_EQ(tk.button_state(3), 1);
    EXPECT_EQ(s.text(7, 11, 10), "( ) Inches");
    EXPECT_EQ(s.text(8, 11, 10), "(*) Metres");
}

TEST_F(DialogTest, CapacitiesAreEnforced) {
    ASSERT_TRUE(tk.window_open(1, 3, 2, 24, 79, ""));
    for (int h = 1; h <= 20; ++h)
        tk.edit_field_open(h, "", h, 1, 0, 0, 5, 5);
    EXPECT_THROW(tk.edit_field_open(21, "", 1, 1, 0, 0, 5, 5), std::out_of_range);
    ASSERT_TRUE(tk.window_open(2, 3, 2, 24, 79, ""));
    EXPECT_THROW(tk.edit_field_open(1, "", 1, 1, 0, 0, 5, 5), std::length_error);
    tk.window_close(2);
    for (int h = 1; h <= 50; ++h)
        tk.button_open(h, 1, "b", 1 + h % 20, 10, 0, 0, kPushButton);
    EXPECT_THROW(tk.button_open(51, 1, "b", 1, 1, 0, 0, kPushButton), std::out_of_range);
    ASSERT_TRUE(tk.window_open(2, 3, 2, 24, 79, ""));
    EXPECT_THROW(tk.button_open(1, 1, "b", 1, 1, 0, 0, kPushButton), std::length_error);
    tk.window_close(0);  // closing drops the buttons and fields again
    ASSERT_TRUE(tk.window_open(2, 3, 2, 24, 79, ""));
    EXPECT_NO_THROW(tk.button_open(1, 1, "b", 1, 1, 0, 0, kPushButton));
}

}  // namespace
}  // namespace yagi
