// ARGELON's error trap headless: a command that fails is abandoned with the
// fault named on the bottom row for two seconds, and the menu goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "argelon/ui/program.h"
#include "common/core/design_file.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/temp_dir.h"

namespace argelon {
namespace {

// Three elements in feet; the driven element stands where the reflector stands.
const std::string kCoincident =
    " 3\r\nE\r\n   35.60000\r\n   33.50000\r\n   31.60000\r\n    0.00000\r\n    0.00000\r\n"
    "   17.00000\r\n    0.87500\r\n    0.87500\r\n    0.87500\r\nARGELON 3.0\r\n12-12-2026\r\n";

class ErrorTrapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state_->display = detect_display(true, std::nullopt, false);
        program_.start_up();
        state_->design = yagi::parse_design(kCoincident, yagi::kArgelonLimits, state_->design);
        state_->design.file_name = "SAME.INP";
        state_->table_shown = true;
        state_->geometry = yagi::derive_engine_geometry(state_->design);
        program_.refresh_screen();  // F2 is bound once a design exists
    }

    // The screens shown during the two-second waits.
    std::vector<const yagi::Screen*> notices() const {
        std::vector<const yagi::Screen*> shown;
        for (std::size_t i = 0; i < vt_.recorder.waits.size(); ++i) {
            if (vt_.recorder.waits[i] == 2.0) {
                shown.push_back(&vt_.recorder.shown[i]);
            }
        }
        return shown;
    }

    yagi::test::TempDir work_{yagi::test::TempDir::Enter::Yes};
    yagi::test::RecordingTerminal vt_;
    yagi::Toolkit tk_{vt_};
    std::unique_ptr<ArgelonState> state_ = std::make_unique<ArgelonState>();
    ArgelonProgram program_{tk_, *state_};
};

TEST_F(ErrorTrapTest, ASweepOfTwoElementsAtOnePositionNamesTheFaultAndTheMenuGoesOn) {
    const int beeps = vt_.beep_count();
    // F2 with the band's defaults; the sweep fails at its first step. Then Exit.
    vt_.script("{F2}{Enter}{Enter}{Ctrl+X}");
    EXPECT_FALSE(yagi::run_headless([this] { program_.main_loop(); }));

    const std::vector<const yagi::Screen*> shown = notices();
    ASSERT_EQ(shown.size(), 1u);
    // The mutual impedance of two elements at no distance divides by zero.
    // Centred: column 40 - 38 / 2.
    EXPECT_EQ(shown[0]->text(25, 21, 38), " Calculation failed: division by zero ")
        << shown[0]->row_text(25);
    EXPECT_EQ(shown[0]->row_text(25).find("ARGELON 3.11"), std::string::npos);
    EXPECT_EQ(shown[0]->at(25, 40).fg, 0);
    EXPECT_EQ(shown[0]->at(25, 40).bg, 15);
    EXPECT_GT(vt_.beep_count(), beeps);

    // The menu took the next key: the Quit question is up, and the bottom row
    // is the status line again.
    const yagi::Screen& now = vt_.exhausted_screen();
    EXPECT_NE(now.dump().find("Quit?"), std::string::npos);
    EXPECT_EQ(now.row_text(25).find("failed"), std::string::npos);
    EXPECT_NE(now.row_text(25).find("ARGELON 3.11"), std::string::npos);
    // The design stays as the abandoned command left it.
    EXPECT_EQ(state_->design.n, 3);
    EXPECT_FALSE(state_->swept);
}

}  // namespace
}  // namespace argelon
