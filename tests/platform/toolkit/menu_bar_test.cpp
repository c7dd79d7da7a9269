// The menu bar: titles, pull-downs, greyed and checked items, access and shortcut keys.
#include <gtest/gtest.h>

#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {
namespace {

class MenuBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk.color(15, 1);
        tk.cls();
        tk.menu_init();
        tk.menu_set_item(1, 0, 1, "Files", 1);
        tk.menu_set_item(1, 1, 1, "Load ARGELON File    F7", 1);
        tk.menu_set_item(1, 2, 1, "New Design           F3", 1);
        tk.menu_set_item(1, 3, 0, "Save                 F5", 1);
        tk.menu_set_item(1, 4, 1, "Save As              F6", 6);
        tk.menu_set_item(1, 5, 1, "-", 1);
        tk.menu_set_item(1, 6, 1, "Exit             Ctrl-X", 2);
        tk.menu_set_item(2, 0, 0, "Options", 1);
        tk.menu_set_item(2, 1, 1, "Edit Dimensions", 1);
        tk.menu_set_item(3, 0, 1, "Units", 1);
        tk.menu_set_item(3, 1, 2, "Feet / Inches", 1);
        tk.menu_set_item(3, 2, 1, "Meters / Cm.", 1);
        tk.shortcut_key_set(keys::function_key(7), 1, 1);
        tk.shortcut_key_set(keys::function_key(3), 1, 2);
        tk.shortcut_key_set(keys::function_key(5), 1, 3);
        tk.shortcut_key_set(keys::kCtrlX, 1, 6);
        tk.menu_colours(0, 7, 4, 8, 15, 0, 12);
        tk.menu_preprocess();
        tk.menu_show();
        before = vt.screen().dump();
    }
    // Feeds the script to menu_inkey until it runs dry; returns the pending choice.
    std::pair<int, int> choose(std::string_view script) {
        vt.script(script);
        run_headless([&] {
            while (tk.menu_check(yagi::MenuCheck::Pending) == 0)
                tk.menu_inkey();
        });
        if (tk.menu_check(yagi::MenuCheck::Pending) == 0)
            return {0, 0};
        const int menu = tk.menu_check(yagi::MenuCheck::Menu);
        return {menu, tk.menu_check(yagi::MenuCheck::Item)};
    }
    // Opens a pull-down and stops inside it.
    void open(std::string_view script) {
        vt.script(script);
        ASSERT_FALSE(run_headless([&] {
            for (;;)
                tk.menu_inkey();
        }));
    }
    VirtualTerminal vt;
    Toolkit tk{vt};
    std::string before;
};

TEST_F(MenuBarTest, BarShowsTitlesWithAccessKeysAndGreyedTitles) {
    const Screen& s = vt.screen();
    EXPECT_EQ(s.row_text(1).substr(0, 24), "  Files  Options  Units ");
    EXPECT_EQ(s.at(1, 2), (Cell{U' ', 0, 7}));
    EXPECT_EQ(s.at(1, 3), (Cell{U'F', 4, 7}));
    EXPECT_EQ(s.at(1, 4), (Cell{U'i', 0, 7}));
    EXPECT_EQ(s.at(1, 10), (Cell{U'O', 8, 7}));  // greyed title: no access colour
    EXPECT_EQ(s.at(1, 80), (Cell{U' ', 0, 7}));
    EXPECT_EQ(tk.menu_title_column(3), 18);
}

TEST_F(MenuBarTest, PullDownShowsGreyedItemsSeparatorsAndSelection) {
    open("{Alt+F}");
    const Screen& s = vt.exhausted_screen();
    EXPECT_EQ(s.at(1, 3), (Cell{U'F', 12, 0}));  // the open title in the selected colours
    EXPECT_EQ(s.at(2, 2).ch, U'┌');
    EXPECT_EQ(s.text(3, 3, 25), " Load ARGELON File    F7 ");
    EXPECT_EQ(s.at(3, 4), (Cell{U'L', 12, 0}));  // first item selected, access key bright red
    EXPECT_EQ(s.at(3, 5), (Cell{U'o', 15, 0}));
    EXPECT_EQ(s.at(4, 4), (Cell{U'N', 4, 7}));
    EXPECT_EQ(s.at(5, 4), (Cell{U'S', 8, 7}));  // greyed
    EXPECT_EQ(s.at(6, 9), (Cell{U'A', 4, 7}));  // access position 6 of "Save As"
    EXPECT_EQ(s.at(7, 2).ch, U'├');
    EXPECT_EQ(s.at(7, 15).ch, U'─');
    EXPECT_EQ(s.at(7, 29).ch, U'┤');
    EXPECT_EQ(s.at(8, 5), (Cell{U'x', 4, 7}));
    EXPECT_EQ(s.at(9, 2).ch, U'└');
}

TEST_F(MenuBarTest, CheckedItemsShowTheCheckMark) {
    open("{Alt+U}");
    const Screen& s = vt.exhausted_screen();
    EXPECT_EQ(s.text(3, 19, 15), "»Feet / Inches ");
    EXPECT_EQ(s.text(4, 19, 15), " Meters / Cm.  ");
}

TEST_F(MenuBarTest, KeyboardChoices) {
    struct Case {
        const char* script;
        std::pair<int, int> chosen;
    };
    const Case cases[] = {
        {"{Alt+F}{Enter}", {1, 1}},
        {"{Alt+F}{Down}{Enter}", {1, 2}},
        {"{Alt+F}{Down}{Down}{Enter}", {1, 4}},  // skips the greyed item
        {"{Alt+F}{Up}{Enter}", {1, 6}},          // wraps, skips the separator
        {"{Alt+F}{Up}{Up}{Up}{Enter}", {1, 2}},
        {"{Alt+F}x", {1, 6}},               // access letter of "Exit"
        {"{Alt+F}s", {0, 0}},               // "Save" is greyed
        {"{Alt+f}{Right}{Space}", {3, 1}},  // Options is greyed: Right goes to Units
        {"{Alt+U}{Left}{Down}{Enter}", {1, 2}},
        {"{Alt+F}{Alt+U}m", {3, 2}},
        {"{F12}{Enter}", {1, 1}},
        {"{Alt+O}{Enter}", {0, 0}},  // a greyed menu does not open
        {"{Alt+F}{Esc}{Enter}", {0, 0}},
        {"{F7}", {1, 1}},
        {"{Ctrl+X}", {1, 6}},
        {"{F5}", {0, 0}},  // shortcut of a greyed item
        {"x{Enter}{Alt+Z}", {0, 0}},
        // A shortcut key chooses its item from an open pull-down too.
        {"{Alt+U}{F3}", {1, 2}},
        {"{Alt+F}{Down}{Ctrl+X}", {1, 6}},
        {"{Alt+U}{F5}{Enter}", {3, 1}},  // greyed: the pull-down stays
    };
    for (const Case& c : cases) {
        tk.menu_check(yagi::MenuCheck::Menu);
        EXPECT_EQ(choose(c.script), c.chosen) << c.script;
        EXPECT_EQ(vt.screen().dump(), before) << c.script;
    }
}

TEST_F(MenuBarTest, ShortcutsRebindAndUnbind) {
    tk.shortcut_key_set(keys::function_key(9), 1, 1);  // replaces F7
    EXPECT_EQ(choose("{F7}"), (std::pair{0, 0}));
    EXPECT_EQ(choose("{F9}"), (std::pair{1, 1}));
    tk.shortcut_key_set(keys::kNone, 1, 1);
    EXPECT_EQ(choose("{F9}"), (std::pair{0, 0}));
    tk.menu_item_state(1, 3, 1);
    EXPECT_EQ(choose("{F5}"), (std::pair{1, 3}));
}

TEST_F(MenuBarTest, MouseOpensMenusAndChoosesItems) {
    EXPECT_EQ(choose("{Click 1,18}{Click 4,20}"), (std::pair{3, 2}));
    EXPECT_EQ(choose("{Click 1,4}{Click 5,8}{Click 6,8}"),
              (std::pair{1, 4}));  // greyed click ignored
    EXPECT_EQ(choose("{Click 1,4}{Click 20,40}{Enter}"),
              (std::pair{0, 0}));                                            // click outside closes
    EXPECT_EQ(choose("{Click 1,11}{Enter}"), (std::pair{0, 0}));             // greyed title
    EXPECT_EQ(choose("{Click 1,4}{Click 1,18}{Enter}"), (std::pair{3, 1}));  // to another title
    EXPECT_EQ(vt.screen().dump(), before);
}

TEST_F(MenuBarTest, ReadingTheChoiceTakesIt) {
    vt.script("{F7}");
    tk.menu_inkey();
    EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Pending), 1);
    EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Menu), 1);
    EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Item), 1);
    EXPECT_EQ(tk.menu_check(yagi::MenuCheck::Pending), 0);
}

TEST_F(MenuBarTest, MenuInkeyReturnsTheKey) {
    vt.script("a{Click 10,10}");
    EXPECT_EQ(tk.menu_inkey(), (Key{U'a', 0}));
    EXPECT_EQ(tk.menu_inkey(), Key{});
}

TEST_F(MenuBarTest, CapacitiesAreEnforced) {
    EXPECT_THROW(tk.menu_set_item(11, 0, 1, "x", 1), std::out_of_range);
    EXPECT_THROW(tk.menu_set_item(1, 21, 1, "x", 1), std::out_of_range);
    for (int i = 1; i <= 21; ++i)
        tk.shortcut_key_set(Key{static_cast<char32_t>(96 + i), 0}, 4, i - 1);
    EXPECT_THROW(tk.shortcut_key_set(keys::kTab, 5, 1), std::length_error);
}

}  // namespace
}  // namespace yagi
