// DORVEK's error trap headless: a fault abandons what was running, names
// itself on the bottom row for two seconds, and the menu goes on.
#include <gtest/gtest.h>

#include <string>

#include "dorvek/ui/program.h"
#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/temp_dir.h"

namespace dorvek {
namespace {

TEST(DorvekErrorTrapTest, AFaultIsNamedOnTheBottomRowAndTheMenuGoesOn) {
    yagi::test::TempDir work{yagi::test::TempDir::Enter::Yes};
    yagi::test::RecordingTerminal vt;
    yagi::Toolkit tk{vt};
    DorvekState state;
    DorvekProgram program{tk, state};
    program.start_up();
    // A device fault while the menu waits for a key: the help key's handler
    // stands in for the failing step.
    vt.set_help_handler([] { throw yagi::RunTimeError(yagi::kDeviceFault, "Device fault"); });
    const int beeps = vt.beep_count();
    vt.script("{F1}{Ctrl+X}");
    EXPECT_FALSE(yagi::run_headless([&] { program.main_loop(); }));

    ASSERT_EQ(vt.recorder.waits.size(), 1u);
    EXPECT_EQ(vt.recorder.waits[0], 2.0);
    const yagi::Screen& shown = vt.recorder.shown[0];
    const std::string notice = " Command failed: device fault ";
    // Centred: column 40 - 30 / 2.
    EXPECT_EQ(shown.text(25, 25, static_cast<int>(notice.size())), notice);
    EXPECT_EQ(shown.at(25, 30).fg, 0);
    EXPECT_EQ(shown.at(25, 30).bg, 15);
    EXPECT_EQ(vt.beep_count(), beeps + 1);

    // The screen was rebuilt and the menu took the next key.
    const yagi::Screen& now = vt.exhausted_screen();
    EXPECT_NE(now.dump().find("Quit?"), std::string::npos);
    EXPECT_EQ(now.row_text(25).find("failed"), std::string::npos);
    EXPECT_NE(now.row_text(25).find("DORVEK Yagi Design"), std::string::npos);
}

}  // namespace
}  // namespace dorvek
