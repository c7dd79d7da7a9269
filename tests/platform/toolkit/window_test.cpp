// Windows: frame, title, shadow, refusal outside the work area, restore on close.
#include <gtest/gtest.h>

#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {
namespace {

std::string line(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += "─";
    return out;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk.color(15, 1);
        tk.cls();
        for (int r = 1; r <= 25; ++r)
            tk.print_at(r, 1, std::string(80, static_cast<char>('a' + r % 26)));
        before = vt.screen();
    }
    bool open_change_dir() { return tk.window_open(1, 8, 20, 15, 60, "Change DIR"); }
    VirtualTerminal vt;
    Toolkit tk{vt};
    Screen before;
};

TEST_F(WindowTest, DrawsFrameTitleAndShadowAroundTheInterior) {
    ASSERT_TRUE(open_change_dir());
    const Screen& s = vt.screen();
    // Interior columns 20..60 (41 wide): the title is centred in the top frame row.
    EXPECT_EQ(s.text(7, 19, 43), "┌" + line(14) + " Change DIR " + line(15) + "┐");
    EXPECT_EQ(s.text(16, 19, 43), "└" + line(41) + "┘");
    EXPECT_EQ(s.at(8, 19).ch, U'│');
    EXPECT_EQ(s.at(8, 61).ch, U'│');
    EXPECT_EQ(s.at(8, 20), (Cell{U' ', 0, 7}));
    // Shadow: two columns right of the frame and one row below, characters kept.
    EXPECT_EQ(s.at(8, 62), (Cell{U'i', 8, 0}));
    EXPECT_EQ(s.at(17, 63), (Cell{U'r', 8, 0}));
    EXPECT_EQ(s.at(17, 21), (Cell{U'r', 8, 0}));
    EXPECT_EQ(s.at(7, 62), before.at(7, 62));    // the shadow starts a row down
    EXPECT_EQ(s.at(17, 20), before.at(17, 20));  // and a column in
    EXPECT_EQ(vt.cursor_row(), 8);
}

TEST_F(WindowTest, CloseRestoresEverythingTheWindowCovered) {
    vt.set_cursor(25, 7);
    ASSERT_TRUE(open_change_dir());
    tk.window_locate(2, 4);
    tk.window_print(4, "Enter new drive/directory specs.:");
    ASSERT_TRUE(
        tk.window_open(2, 10, 10, 20, 70, "",
                       WindowStyle{15, 4, 14, 4, 15, false, false, false, true, Border::Double}));
    tk.window_close(2);
    tk.window_close(1);
    EXPECT_EQ(vt.screen().dump(), before.dump());
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c)
            ASSERT_EQ(vt.screen().at(r, c), before.at(r, c)) << r << "," << c;
    }
    EXPECT_EQ(vt.cursor_row(), 25);
    EXPECT_EQ(vt.cursor_col(), 7);
}

TEST_F(WindowTest, CloseAllRestoresTheScreen) {
    ASSERT_TRUE(open_change_dir());
    ASSERT_TRUE(tk.window_open(3, 3, 2, 24, 79, ""));
    tk.window_close(0);
    EXPECT_EQ(vt.screen().dump(), before.dump());
    EXPECT_EQ(tk.current_window(), 0);
}

TEST_F(WindowTest, RefusesWindowsOutsideTheWorkArea) {
    struct Case {
        int row1, col1, row2, col2;
        bool accepted;
    };
    const Case cases[] = {{3, 2, 24, 79, true},  {2, 2, 24, 79, false}, {3, 1, 24, 79, false},
                          {3, 2, 25, 79, false}, {3, 2, 24, 80, false}, {10, 10, 9, 20, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(tk.window_open(1, c.row1, c.col1, c.row2, c.col2, ""), c.accepted)
            << c.row1 << "," << c.col1 << "," << c.row2 << "," << c.col2;
        tk.window_close(1);
    }
    EXPECT_EQ(vt.screen().dump(), before.dump());
    EXPECT_THROW(tk.window_open(11, 5, 5, 6, 6, ""), std::out_of_range);
}

TEST_F(WindowTest, PrintModesInsideTheWindow) {
    // Interior rows 5..12, columns 11..20 (10 wide).
    ASSERT_TRUE(tk.window_open(1, 5, 11, 12, 20, ""));
    const Screen& s = vt.screen();
    tk.window_locate(1, 1);
    tk.window_print(1, "cut at the edge");  // cut; the cursor goes to the next row
    EXPECT_EQ(s.text(5, 11, 10), "cut at the");
    EXPECT_EQ(s.at(5, 21).ch, U'│');
    tk.window_print(2, "abcdefghijkl");  // wraps to column 1 of the next row
    EXPECT_EQ(s.text(6, 11, 10), "abcdefghij");
    EXPECT_EQ(s.text(7, 11, 2), "kl");
    tk.window_locate(4, 5);
    tk.window_print(4, "mid");  // centred on the row, whatever the column
    EXPECT_EQ(s.text(8, 11, 10), "   mid    ");
    tk.window_locate(5, 1);
    tk.window_print(3, "one two three");  // word wrap
    EXPECT_EQ(s.text(9, 11, 10), "one two   ");
    EXPECT_EQ(s.text(10, 11, 10), "three     ");
    tk.window_locate(8, 2);
    tk.window_print(-1, "ab");  // negative: the cursor stays behind the text
    EXPECT_EQ(s.text(12, 12, 2), "ab");
    EXPECT_EQ(vt.cursor_row(), 12);
    EXPECT_EQ(vt.cursor_col(), 14);
}

TEST_F(WindowTest, LineAndBoxUseWindowCoordinates) {
    ASSERT_TRUE(open_change_dir());
    tk.window_box(3, 4, 5, 38);
    tk.window_line(7);
    const Screen& s = vt.screen();
    EXPECT_EQ(s.at(10, 23).ch, U'┌');
    EXPECT_EQ(s.at(10, 57).ch, U'┐');
    EXPECT_EQ(s.at(11, 23).ch, U'│');
    EXPECT_EQ(s.at(12, 57).ch, U'┘');
    EXPECT_EQ(s.at(14, 19).ch, U'├');
    EXPECT_EQ(s.at(14, 40).ch, U'─');
    EXPECT_EQ(s.at(14, 61).ch, U'┤');
}

}  // namespace
}  // namespace yagi
