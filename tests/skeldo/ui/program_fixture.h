#pragma once
// The full-screen SKELDO driven headless: the real program on a virtual
// terminal whose clock keeps the screen shown at every wait (the messages that
// stand for two seconds and are then cleared), in a temporary directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/toolkit.h"
#include "skeldo/ui/program.h"
#include "tests/support/headless_program.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/screen_snapshot.h"
#include "tests/support/temp_dir.h"

namespace skeldo::test {

// The sample 3-element design in feet (examples/3EL20M.INP).
inline const std::string kThreeElementInp =
    " 3\r\nE\r\n   35.60000\r\n   33.50000\r\n   31.60000\r\n    0.00000\r\n    8.50000\r\n"
    "   17.00000\r\n    0.87500\r\n    0.87500\r\n    0.87500\r\nARGELON 3.0\r\n12-12-2026\r\n";

// The same design in 1.25, 1 and 0.875 in tubes (examples/3EL20M.YAG).
inline const std::string kThreeElementYag =
    "3-element 20 m Yagi in 3 tube sizes\r\n 14.2 mHz\r\n 3 elements, inches\r\n"
    "             1.250     1.000     0.875\r\n"
    "   0.000    24.000    48.000   144.020\r\n"
    " 102.000    24.000    48.000   131.336\r\n"
    " 204.000    24.000    48.000   119.849\r\n";

using yagi::test::RecordingTerminal;

class SkeldoScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tip search looks for Escape through this poll: never, unless a
        // test says at which look.
        program_.set_escape_poll([this] { return ++polls_ == escape_at_poll_; });
        program_.start_up();
    }

    // Runs the main loop on the script until it runs out (or the user quits).
    void run(std::string_view script) { finished_ = headless_.run(script); }
    // One menu command with its redraw.
    void command(int menu, int item, std::string_view script) {
        finished_ = headless_.command(menu, item, script);
    }
    // The screen as it stood when the script ran out (boxes still up), or as
    // the routine left it.
    const yagi::Screen& screen() const { return finished_ ? vt_.screen() : vt_.exhausted_screen(); }
    bool shows(std::string_view text) const {
        return screen().dump().find(text) != std::string::npos;
    }
    std::string row(int r) const { return screen().row_text(r); }
    // The screen shown during the last wait (a message standing for a while).
    const yagi::Screen& last_wait() const {
        EXPECT_FALSE(vt_.recorder.shown.empty());
        return vt_.recorder.shown.back();
    }
    SkeldoState& st() { return *state_; }
    TaperTable& table() { return state_->table; }

    yagi::test::TempDir work_{yagi::test::TempDir::Enter::Yes};
    RecordingTerminal vt_;
    yagi::Toolkit tk_{vt_};
    std::unique_ptr<SkeldoState> state_ = std::make_unique<SkeldoState>();
    SkeldoProgram program_{tk_, *state_};
    yagi::test::HeadlessProgram<SkeldoProgram> headless_{vt_, program_};
    bool finished_ = true;
    int polls_ = 0;
    int escape_at_poll_ = 0;
};

}  // namespace skeldo::test
