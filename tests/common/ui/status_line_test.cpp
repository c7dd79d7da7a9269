// The cue, the status line, the beep and the file count.
#include "common/ui/status_line.h"

#include <gtest/gtest.h>

#include "platform/terminal/virtual_terminal.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

using WorkDirectory = yagi::test::TempDir;

class StatusLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk.color(15, 1);
        tk.cls();
    }
    VirtualTerminal vt;
    Toolkit tk{vt};
};

TEST_F(StatusLineTest, CuesAtColumn37InBlackOnWhite) {
    struct Case {
        int k;
        const char* text;
    };
    const Case cases[] = {
        {1, "Hit <ESC>"}, {2, "Hit <ALT>"}, {3, "Use <TAB>"}, {4, ">WORKING<"}, {0, "         "}};
    for (const Case& c : cases) {
        status_cue(tk, static_cast<Cue>(c.k));
        EXPECT_EQ(vt.screen().text(25, 36, 11), " " + std::string(c.text) + " ") << c.k;
        EXPECT_EQ(vt.screen().at(25, 37), (Cell{static_cast<char32_t>(c.text[0]), 0, 15}));
    }
    EXPECT_EQ(tk.fore(), 15);
    EXPECT_EQ(tk.back(), 1);
}

TEST_F(StatusLineTest, OtherCuesLeaveTheOldOne) {
    status_cue(tk, Cue::HitAlt);
    for (int k : {5, -1, 99}) {
        status_cue(tk, static_cast<Cue>(k));
        EXPECT_EQ(vt.screen().text(25, 37, 9), "Hit <ALT>") << k;
    }
}

TEST_F(StatusLineTest, BannerAndDirectoryEndingInColumn79) {
    WorkDirectory dir(WorkDirectory::Enter::Yes);
    const std::string shown = status_line(tk, Program::Argelon, 4);
    EXPECT_EQ(shown, dir.str());
    const Screen& s = vt.screen();
    EXPECT_EQ(s.text(25, 1, 33), " ARGELON 3.11  9/91     <F1> Help");
    EXPECT_EQ(s.at(25, 2), (Cell{U'A', 0, 15}));
    EXPECT_EQ(s.at(25, 80), (Cell{U' ', 0, 15}));
    EXPECT_EQ(s.at(25, 79).fg, 4);
    EXPECT_EQ(s.at(25, 79).bg, 15);
    const std::string text = directory_text(dir.str());
    const int start = 80 - text_length(text);
    EXPECT_EQ(s.text(25, start, text_length(text)), text);
    EXPECT_EQ(s.at(25, start).ch, U'D');
    EXPECT_GE(start, kDirectoryTextColumn);
}

TEST_F(StatusLineTest, ShortPathsWholeLongPathsShortenedAtTheLeft) {
    EXPECT_EQ(directory_text("/"), "DIR \u2192 /");
    EXPECT_EQ(directory_text("/home/ham/yagi"), "DIR \u2192 /home/ham/yagi");
    const std::string fits(27, 'a');
    EXPECT_EQ(directory_text("/" + fits.substr(1)), "DIR \u2192 /" + fits.substr(1));
    const std::string longer = "/home/ham/antennas/forty-metres/yagi";
    EXPECT_EQ(directory_text(longer), "DIR \u2192 \u2026" + longer.substr(longer.size() - 26));
    EXPECT_EQ(text_length(directory_text(longer)), 80 - kDirectoryTextColumn);
}

TEST_F(StatusLineTest, SkeldoAndOwnBanners) {
    WorkDirectory dir(WorkDirectory::Enter::Yes);
    status_line(tk, Program::Skeldo, 0);
    EXPECT_EQ(vt.screen().text(25, 2, 31), "SKELDO 7.06  8/91     <F1> Help");
    status_line(tk, program_banner(Program::Dorvek), 4);
    EXPECT_EQ(vt.screen().text(25, 2, 34), "DORVEK Yagi Design 8/91  <F1> Help");
}

TEST_F(StatusLineTest, BeepRingsTheBell) {
    error_beep(tk);
    EXPECT_EQ(vt.beep_count(), 1);
}

TEST(FileCount, CountsMatchesAndNothingForAMissingPath) {
    WorkDirectory dir(WorkDirectory::Enter::Yes);
    dir.write("A.INP", "x");
    dir.write("b.inp", "x");
    dir.write("C.DAT", "x");
    EXPECT_EQ(file_count("*.INP"), 2);
    EXPECT_EQ(file_count(dir.str() + "/*.INP"), 2);
    EXPECT_EQ(file_count(dir.str() + "/*.YAG"), 0);
    EXPECT_EQ(file_count(dir.str() + "/missing/*.INP"), 0);
}

}  // namespace
}  // namespace yagi
