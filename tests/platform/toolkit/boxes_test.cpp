// The alert box and the list box.
#include <gtest/gtest.h>

#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {
namespace {

class BoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk.color(15, 1);
        tk.cls();
        tk.print_at(25, 2, "status line");
        before = vt.screen().dump();
    }
    int alert(std::string_view script, std::string_view b1 = {}, std::string_view b2 = {},
              std::string_view b3 = {}) {
        vt.script(script);
        return tk.alert_box(yagi::AlertStyle::Centred, "Quit?", 9, 25, 11, 55, b1, b2, b3);
    }
    VirtualTerminal vt;
    Toolkit tk{vt};
    std::string before;
};

TEST_F(BoxTest, OneOkButtonWhenNoTextsAreGiven) {
    vt.script("{Enter}");
    EXPECT_EQ(tk.alert_box(yagi::AlertStyle::LeftAligned, "  Disk full |", 7, 33, 9, 47), 1);
    EXPECT_EQ(vt.screen().dump(), before);
}

TEST_F(BoxTest, LayoutOfAMessageBox) {
    // Stop inside the box (the script runs dry) and look at it.
    ASSERT_FALSE(run_headless(
        [&] { tk.alert_box(yagi::AlertStyle::LeftAligned, "  Disk full |", 7, 33, 9, 47); }));
    const Screen& s = vt.exhausted_screen();
    EXPECT_EQ(s.at(6, 32).ch, U'┌');
    EXPECT_EQ(s.at(6, 48).ch, U'┐');
    EXPECT_EQ(s.text(7, 33, 15), "  Disk full    ");
    EXPECT_EQ(s.at(7, 33), (Cell{U' ', 0, 7}));
    EXPECT_EQ(s.text(8, 32, 17), "├───────────────┤");
    EXPECT_EQ(s.text(9, 33, 15), "    < OK >     ");
    EXPECT_EQ(s.at(9, 39).fg, 15);  // the focused button in the highlight colour
    EXPECT_EQ(s.at(10, 48).ch, U'┘');
}

TEST_F(BoxTest, CentredTextAndThreeButtons) {
    ASSERT_FALSE(run_headless([&] {
        tk.alert_box(yagi::AlertStyle::Centred, "No .INP files could be found.", 10, 10, 12, 70,
                     "OK", "CHANGE DIRECTORY", "CANCEL");
    }));
    const Screen& s = vt.exhausted_screen();
    EXPECT_EQ(s.find(10, "No .INP files could be found."), 26);  // (61 - 29) / 2 = 16 in
    const std::string row = s.text(12, 10, 61);
    const auto ok = row.find("< OK >");
    const auto change = row.find("< CHANGE DIRECTORY >");
    const auto cancel = row.find("< CANCEL >");
    ASSERT_NE(ok, std::string::npos);
    ASSERT_NE(change, std::string::npos);
    ASSERT_NE(cancel, std::string::npos);
    EXPECT_LT(ok, change);
    EXPECT_LT(change, cancel);
}

TEST_F(BoxTest, AnswersByKeyAndMouse) {
    struct Case {
        const char* script;
        const char* b3;
        int expected;
    };
    const Case cases[] = {
        {"{Enter}", "", 1},       {"{Tab}{Enter}", "", 2},   {"{Right}{Space}", "", 2},
        {"{BTab}{Enter}", "", 2}, {"{Esc}", "", 0},          {"{Esc}", "CANCEL", 3},
        {"{Esc}", "Cancel", 3},   {"{RClick 11,30}", "", 0}, {"{Tab}{Tab}{Enter}", "CANCEL", 3},
    };
    for (const Case& c : cases) {
        VirtualTerminal v;
        Toolkit t{v};
        v.script(c.script);
        EXPECT_EQ(t.alert_box(yagi::AlertStyle::Centred, "Quit?", 9, 25, 11, 55, "YES", "NO", c.b3),
                  c.expected)
            << c.script;
    }
}

TEST_F(BoxTest, ClickOnAButtonAnswersIt) {
    ASSERT_FALSE(run_headless(
        [&] { tk.alert_box(yagi::AlertStyle::Centred, "Quit?", 9, 25, 11, 55, "YES", "NO"); }));
    const int no = vt.exhausted_screen().find(11, "< NO >");
    ASSERT_GT(no, 0);
    VirtualTerminal v;
    Toolkit t{v};
    v.script("{Click 11," + std::to_string(no + 2) + "}");
    EXPECT_EQ(t.alert_box(yagi::AlertStyle::Centred, "Quit?", 9, 25, 11, 55, "YES", "NO"), 2);
    EXPECT_EQ(alert("{Click 11,26}{Enter}", "YES", "NO"),
              1);  // a click beside the buttons does nothing
}

TEST_F(BoxTest, AlertRestoresTheScreen) {
    EXPECT_EQ(alert("{Enter}", "YES", "NO"), 1);
    EXPECT_EQ(vt.screen().dump(), before);
}

class ListBoxTest : public BoxTest {
  protected:
    void SetUp() override {
        BoxTest::SetUp();
        for (char c = 'A'; c <= 'Z'; ++c)
            names.push_back(std::string(1, c) + "NAME.INP");
    }
    int pick(std::string_view script, int count = 26) {
        VirtualTerminal v;
        Toolkit t{v};
        v.script(script);
        return t.list_box(names, count, 14);
    }
    std::vector<std::string> names;
};

TEST_F(ListBoxTest, KeysChooseOrCancel) {
    struct Case {
        const char* script;
        int expected;
    };
    const Case cases[] = {
        {"{Enter}", 1},
        {"{Down}{Down}{Down}{Enter}", 4},
        {"{End}{Enter}", 26},
        {"{PgDn}{Enter}", 13},
        {"{End}{PgUp}{Home}{Enter}", 1},
        {"{Up}{Enter}", 1},
        {"{Esc}", 0},
        {"{Tab}{Enter}", 1},
        {"{Tab}{Tab}{Enter}", 0},
        {"{Tab}{Tab}{Space}", 0},
        {"q{Enter}", 17},
        {"{Down}{Tab}{Space}", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pick(c.script), c.expected) << c.script;
    EXPECT_EQ(pick("{End}{Enter}", 3), 3);  // only the first `count` items
}

TEST_F(ListBoxTest, ScrollsAndShowsMarks) {
    vt.script("{End}");
    ASSERT_FALSE(run_headless([&] { tk.list_box(names, 26, 14); }));
    const Screen& s = vt.exhausted_screen();
    // Twelve rows 7..18 from column 31; the last item selected at the bottom.
    EXPECT_EQ(s.text(18, 31, 14), "ZNAME.INP     ");
    EXPECT_EQ(s.at(18, 31), (Cell{U'Z', 15, 0}));
    EXPECT_EQ(s.text(7, 31, 14), "ONAME.INP     ");
    EXPECT_EQ(s.at(7, 51).ch, U'↑');
    EXPECT_EQ(s.at(18, 51).ch, U' ');
    EXPECT_NE(s.find(20, "< OK >"), 0);
    EXPECT_NE(s.find(20, "< Cancel >"), 0);
}

TEST_F(ListBoxTest, MouseSelectsThenChooses) {
    EXPECT_EQ(pick("{Click 9,33}{Click 9,33}"), 3);
    EXPECT_EQ(pick("{Click 9,33}{Enter}"), 3);
    VirtualTerminal v;
    Toolkit t{v};
    ASSERT_FALSE(run_headless([&] { t.list_box(names, 26, 14); }));
    const int cancel = v.exhausted_screen().find(20, "< Cancel >");
    EXPECT_EQ(pick("{Down}{Click 20," + std::to_string(cancel + 3) + "}"), 0);
}

TEST_F(ListBoxTest, RestoresTheScreenAndHandlesNoItems) {
    vt.script("{Esc}");
    EXPECT_EQ(tk.list_box(names, 26, 14), 0);
    EXPECT_EQ(vt.screen().dump(), before);
    EXPECT_EQ(tk.list_box(names, 0, 14), 0);
}

}  // namespace
}  // namespace yagi
