// Printing from a screen: the notice while the command runs, Escape and Ctrl+C
// stopping a command that hangs.
#include "common/ui/print_job.h"

#include <gtest/gtest.h>

#include "platform/terminal/virtual_terminal.h"
#include "tests/support/run_time_error.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

class PrintJobTest : public ::testing::Test {
  protected:
    bool shows(std::string_view text) const {
        for (int r = 1; r <= 25; ++r) {
            if (vt.screen().find(r, text) != 0)
                return true;
        }
        return false;
    }
    test::TempDir dir{test::TempDir::Enter::Yes};
    VirtualTerminal vt;
    Toolkit tk{vt};
};

TEST_F(PrintJobTest, AHangingCommandShowsTheNoticeUntilEscapeStopsIt) {
    // With no key to read, the wait goes on and the notice stays up.
    EXPECT_FALSE(run_headless([&] { print_text(tk, "report", "sleep 1000"); }));
    const Screen& waiting = vt.exhausted_screen();
    bool notice = false;
    for (int r = 1; r <= 25; ++r)
        notice = notice || waiting.find(r, "Printing... Hit <ESC> to stop") != 0;
    EXPECT_TRUE(notice);
    EXPECT_EQ(waiting.text(25, 37, 9), ">WORKING<");

    vt.script("x{Esc}y");  // other keys wait to be read afterwards
    EXPECT_RUN_TIME_ERROR(print_text(tk, "report", "sleep 1000"), kDeviceTimeout);
    EXPECT_FALSE(shows("Printing..."));  // the window is gone
    EXPECT_EQ(vt.screen().text(25, 37, 9), "Hit <ALT>");
    EXPECT_EQ(vt.read_key(), (Key{U'x', 0}));
    EXPECT_EQ(vt.read_key(), (Key{U'y', 0}));
}

TEST_F(PrintJobTest, CtrlCStopsTheCommandAndEndsTheProgram) {
    vt.script("{Ctrl+C}");
    EXPECT_THROW(print_text(tk, "report", "sleep 1000"), ProgramExit);
    EXPECT_FALSE(shows("Printing..."));
}

TEST_F(PrintJobTest, TheTextReachesTheCommand) {
    print_text(tk, "ARGELON results\r\n", "cat > printed.txt");
    EXPECT_EQ(dir.read("printed.txt"), "ARGELON results\r\n");
    EXPECT_FALSE(shows("Printing..."));
}

}  // namespace
}  // namespace yagi
