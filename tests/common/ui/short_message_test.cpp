// The error trap's words for a fault, and the short message standing for two
// seconds by the clock.
#include "common/ui/short_message.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/system/run_time_error.h"
#include "tests/support/recording_terminal.h"

namespace yagi {
namespace {

struct FaultCase {
    int number;
    const char* message;
};

class FaultMessageTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultMessageTest, NamesTheFaultInPlainWords) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(fault_message(RunTimeError(c.number, "whatever the thrower said")), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FaultMessageTest,
    ::testing::Values(FaultCase{kDivisionByZero, "Calculation failed: division by zero"},
                      FaultCase{kOverflow, "Calculation failed: overflow"},
                      FaultCase{kIllegalFunctionCall,
                                "Calculation failed: invalid function argument"},
                      FaultCase{kSubscriptOutOfRange, "Calculation failed: index out of range"},
                      FaultCase{kDeviceFault, "Command failed: device fault"},
                      FaultCase{kDiskFull, "Command failed: disk full"},
                      FaultCase{kPathNotFound, "Command failed: path not found"},
                      FaultCase{kUnknownSystemError, "Command failed: system error"},
                      FaultCase{999, "Command failed: system error"}));

TEST(FaultNoticeTest, BlanksTheRowCentresTheMessageAndWaitsTwoSeconds) {
    test::RecordingTerminal vt;
    Toolkit tk(vt);
    tk.color(15, 1);
    tk.print_at(25, 1, "STATUS LINE");
    show_fault_notice(tk, RunTimeError(kDivisionByZero, "Division by zero"), 25, 0, 15);
    ASSERT_EQ(vt.recorder.waits.size(), 1u);
    EXPECT_EQ(vt.recorder.waits[0], 2.0);
    const Screen& shown = vt.recorder.shown[0];
    // 38 characters from column 40 - 19 = 21.
    EXPECT_EQ(shown.row_text(25), std::string(20, ' ') + " Calculation failed: division by zero " +
                                      std::string(22, ' '));
    EXPECT_EQ(shown.at(25, 1).bg, 15);
    EXPECT_EQ(shown.at(25, 21).fg, 0);
    EXPECT_EQ(vt.beep_count(), 1);
    // The colours in force are kept.
    EXPECT_EQ(tk.fore(), 15);
    EXPECT_EQ(tk.back(), 1);
}

}  // namespace
}  // namespace yagi
