// The field editor: numeric fields with old values, file names, single keys,
// the menu-bar exits and the mouse rules.
#include "common/ui/field_input.h"

#include <gtest/gtest.h>

#include "common/ui/status_line.h"
#include "platform/terminal/virtual_terminal.h"
#include "tests/support/field_printers.h"

namespace yagi {
namespace {

class FieldInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk.color(15, 1);
        tk.cls();
        tk.locate(12, 30);
    }
    // Runs one field from (12, 30) with the script; returns the text.
    std::string edit(std::string_view script, std::string start, int max_length,
                     std::string_view allowed = kNumberChars, int decimals = 3) {
        vt.script(script);
        last = field_input(tk, {max_length, allowed, decimals}, start, 15, 1);
        return last.code();
    }
    VirtualTerminal vt;
    Toolkit tk{vt};
    FieldResult last;
};

TEST_F(FieldInputTest, PrefilledNumericField) {
    EXPECT_EQ(edit("{Enter}", " 144", 8), " 144");
    EXPECT_EQ(last.end, FieldEnd::Typed);
    EXPECT_EQ(last.row, 12);  // the field starts at the cursor
    EXPECT_EQ(last.col, 30);
    tk.locate(12, 30);
    EXPECT_EQ(edit("145{Enter}", " 144", 8), "145");
    tk.locate(12, 30);
    EXPECT_EQ(edit("{Esc}", " 144", 8), "\x1b");
    EXPECT_EQ(vt.beep_count(), 0);
}

TEST_F(FieldInputTest, OldValueShownWithTheMaskThenReplacedByTyping) {
    vt.script("14");
    ASSERT_FALSE(run_headless([&] { field_input(tk, {8, kNumberChars, 3}, " 144", 15, 1); }));
    const Screen& s = vt.exhausted_screen();
    EXPECT_EQ(s.text(12, 30, 9), "14       ");  // the 9 columns of "  144.000" blanked first
    EXPECT_EQ(s.at(12, 30), (Cell{U'1', 0, 15}));
    EXPECT_EQ(vt.exhausted_cursor_col(), 32);

    VirtualTerminal fresh;
    Toolkit t2{fresh};
    t2.locate(12, 30);
    ASSERT_FALSE(run_headless([&] { field_input(t2, {8, kNumberChars, 3}, " 144", 15, 1); }));
    EXPECT_EQ(fresh.exhausted_screen().text(12, 30, 9), "  144.000");
    EXPECT_EQ(fresh.exhausted_screen().at(12, 34), (Cell{U'4', 0, 15}));
}

TEST_F(FieldInputTest, EnterShowsTheValueWithTheMaskAndRestoresColours) {
    tk.color(3, 4);
    EXPECT_EQ(edit("2.5{Enter}", "", 8), "2.5");
    EXPECT_EQ(vt.screen().text(12, 30, 9), "    2.500");
    EXPECT_EQ(tk.fore(), 15);
    EXPECT_EQ(tk.back(), 1);
    EXPECT_FALSE(vt.cursor_visible());
}

TEST_F(FieldInputTest, EmptyNumericFieldReportsNothingEntered) {
    struct Case {
        const char* script;
        int max_length;
        const char* expected;
    };
    const Case cases[] = {
        {"{Enter}", 8, "\r"}, {"0{Enter}", 8, "\r"}, {"0.0{Enter}", 8, "\r"},
        {"{Enter}", 2, "\r"}, {"7{Enter}", 2, "7"},  {"-3{Enter}", 8, "-3"},
    };
    for (const Case& c : cases) {
        tk.locate(12, 30);
        EXPECT_EQ(edit(c.script, "", c.max_length), c.expected) << c.script;
    }
}

TEST_F(FieldInputTest, FileNameFieldStoresUpperCase) {
    EXPECT_EQ(edit("a{Enter}", "", 8, kFileNameChars), "A");
    tk.locate(12, 30);
    EXPECT_EQ(edit("beam_2{Enter}", "", 8, kLetterFirstFileNameChars), "BEAM_2");
    EXPECT_EQ(vt.screen().text(12, 30, 6), "BEAM_2");
    tk.locate(12, 30);
    EXPECT_EQ(edit("{Enter}", "OLD", 8, kFileNameChars), "OLD");  // untouched: the old text
}

TEST_F(FieldInputTest, RefusedKeysBeepAndAreIgnored) {
    EXPECT_EQ(edit("1x {F3}{BS}{BS}234567890{Enter}", "", 8), "23456789");
    // x, blank, F3, the second Backspace on an empty text, and 9 past the maximum.
    EXPECT_EQ(vt.beep_count(), 5);
}

TEST_F(FieldInputTest, NavigationKeysOfLongerNumericFields) {
    struct Case {
        const char* key;
        const char* letter;
    };
    const Case cases[] = {{"{Del}", "S"},  {"{Up}", "H"},    {"{Down}", "P"},
                          {"{Left}", "K"}, {"{Right}", "M"}, {"{Home}", "G"},
                          {"{PgUp}", "I"}, {"{PgDn}", "Q"},  {"{End}", "O"}};
    for (const Case& c : cases) {
        tk.locate(12, 30);
        EXPECT_EQ(edit(std::string("12") + c.key, "5", 8), c.letter) << c.key;
    }
    tk.locate(12, 30);
    EXPECT_EQ(edit("{Up}4{Enter}", "", 2), "4");  // short fields: refused
    EXPECT_EQ(vt.beep_count(), 1);
}

TEST_F(FieldInputTest, AltLetterGivesUpAndOpensThatMenu) {
    tk.menu_init();
    tk.menu_set_item(1, 0, 1, "Files", 1);
    tk.menu_set_item(1, 1, 1, "Load", 1);
    tk.menu_set_item(2, 0, 1, "Options", 1);
    tk.menu_set_item(2, 1, 1, "Edit", 1);
    tk.menu_preprocess();
    tk.menu_show();
    for (std::string_view allowed : {kNumberChars, kFileNameChars}) {
        EXPECT_EQ(edit("12{Alt+O}{Enter}", "", 8, allowed), "\x1b");
        EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Pending), 0);
        tk.menu_inkey();  // the Alt key is still there for the menu bar
        EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Pending), 1);
        EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Menu), 2);
        EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Item), 1);
    }
}

TEST_F(FieldInputTest, ClickOnTheMenuRowGivesUpWithTheCursorThere) {
    tk.menu_init();
    tk.menu_set_item(1, 0, 1, "Files", 1);
    tk.menu_set_item(1, 1, 1, "Load", 1);
    tk.menu_preprocess();
    tk.menu_show();
    EXPECT_EQ(edit("1{Click 1,4}{Enter}", " 144", 8), "\x1b");
    EXPECT_EQ(vt.cursor_row(), 1);
    EXPECT_EQ(vt.cursor_col(), 4);
    EXPECT_EQ(vt.screen().text(12, 30, 9), "  144.000");  // the old value shown again
    tk.menu_inkey();
    EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Pending), 1);
    EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Menu), 1);
}

TEST_F(FieldInputTest, MouseRules) {
    struct Case {
        const char* script;
        int max_length;
        const char* expected;
        int row;
        int col;
    };
    const Case cases[] = {
        {"{RClick 20,5}", 8, "\x1b", 12, 30},      // right button is Escape
        {"{Click 12,33}", 8, "\r", 12, 30},        // on the field: old value kept
        {"{Click 20,5}5{Enter}", 8, "5", 12, 30},  // elsewhere: ignored
        {"{Click 12,33}5{Enter}", 4, "\r", 12, 30},
        {"{Click 1,4}{Enter}", 2, " 144", 12, 30},  // short numeric fields ignore the mouse
        {"{Click 5,23}", 9, "R", 5, 20},            // nine-character mode: menu column
        {"{Click 7,75}", 9, "R", 7, 70},
        {"{Click 7,45}", 9, "R", 7, 30},                       // no menu column: col unchanged
        {"{Click 3,20}{Click 3,18}{Esc}", 9, "\x1b", 12, 30},  // row 3, 18..31 ignored
        {"{Click 12,31}", 9, "R", 12, 30},  // the field itself counts as elsewhere
    };
    for (const Case& c : cases) {
        VirtualTerminal v;
        Toolkit t{v};
        t.locate(12, 30);
        v.script(c.script);
        const FieldResult r = field_input(t, {c.max_length, kNumberChars, 3}, " 144", 15, 1);
        EXPECT_EQ(r.code(), c.expected) << c.script;
        EXPECT_EQ(r.row, c.row) << c.script;
        EXPECT_EQ(r.col, c.col) << c.script;
    }
}

TEST_F(FieldInputTest, NineCharacterFieldShowsTheOldValueInWorkColours) {
    EXPECT_EQ(edit("{Click 5,23}", " 14.2", 9, kNumberChars, 4), "R");
    EXPECT_EQ(vt.screen().text(12, 30, 9), "  14.2000");
    EXPECT_EQ(vt.screen().at(12, 32), (Cell{U'1', 15, 1}));
}

TEST_F(FieldInputTest, F1ShowsHelpWhileAFieldIsOpen) {
    int helps = 0;
    vt.set_help_handler([&] { ++helps; });
    vt.set_help_trap(false);
    EXPECT_EQ(edit("1{F1}2{Enter}", "", 8), "12");
    EXPECT_EQ(helps, 1);
}

TEST_F(FieldInputTest, SingleKeyMode) {
    struct Case {
        const char* script;
        const char* expected;
        int beeps;
    };
    const Case cases[] = {
        {"y", "Y", 0},        {"N", "N", 0},      {"{Enter}", "\r", 0},   {"{Click 9,9}", "\r", 0},
        {"{Esc}", "\x1b", 0}, {"q{Up}n", "N", 2}, {"{Alt+F}", "\x1b", 0},
    };
    for (const Case& c : cases) {
        VirtualTerminal v;
        Toolkit t{v};
        v.script(c.script);
        const FieldResult r = field_input(t, {0, kAnswerChars}, "", 15, 1);
        EXPECT_EQ(r.code(), c.expected) << c.script;
        EXPECT_EQ(v.beep_count(), c.beeps) << c.script;
        EXPECT_FALSE(v.cursor_visible());
    }
}

}  // namespace
}  // namespace yagi
