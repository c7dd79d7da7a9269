// DORVEK in a real terminal: the tmux pane at 80x25 designs a long Yagi from the
// keyboard, pages through its report, saves it and quits; the saved file is the
// batch command's, byte for byte, and ARGELON reads it back. Ctrl+C in the
// middle of a prompt ends the program with the terminal restored.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "program_e2e.h"

namespace yagi::e2e {
namespace {

namespace fs = std::filesystem;

constexpr double kScreenTimeout = 30.0;

class DorvekE2eTest : public ProgramE2eTest {
  protected:
    DorvekE2eTest() : ProgramE2eTest(kScreenTimeout) {}
    void SetUp() override {
        ProgramE2eTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        start_shell();
    }

    std::string with_date(const std::string& program) const {
        return "SOURCE_DATE_EPOCH=" + std::string(kEpoch) + " " + shell_quote(program);
    }
    // Starts dorvek in the test's directory; the shell echoes its exit status.
    void start_dorvek() {
        session->type("cd " + shell_quote(work_.str()) + " && " + with_date(YAGI_DORVEK_PATH) +
                      "; echo DORVEK-EXIT=$?");
        session->keys("Enter");
        wait_for("Hit <ALT>");
    }
    // The terminal is back in its ordinary modes: canonical input with echo.
    void expect_terminal_restored() {
        session->type(
            "stty -a | tr ' ;' '\\n\\n' | grep -x -e -icanon -e icanon -e -echo -e echo | tr '\\n' "
            "' '; echo :STTY");
        session->keys("Enter");
        wait_for("icanon echo :STTY");
        EXPECT_FALSE(shows(session->capture_text(), "DORVEK Yagi Design"));
    }
};

TEST_F(DorvekE2eTest, ALongYagiDesignedFromTheKeyboardIsSavedForArgelon) {
    start_dorvek();
    // Units: centimetres.
    session->keys("M-u");
    wait_for("Wavelengths");
    session->type("c");
    wait_for_idle("Wavelengths");

    // F2 at 432 MHz: one wavelength is 29979.3 / 432 = 69.396 cm, so booms of
    // round(152.67 + 0.5) = 153 to round(2706.4) = 2706 cm.
    session->keys("F2");
    wait_for("Design Frequency (mHz) ?");
    session->type("432");
    session->keys("Enter");
    wait_for("Enter Boom Length (153 to 2706 cm)");
    // 1000 cm = 14.410 wavelengths: G_d = 3.39 ln 14.410 + 9.2 = 18.244 dBd,
    // shown as 18.2 + 2.14 dBi.
    session->type("1000");
    session->keys("Enter");
    wait_for("Theoretical Max Gain =  20.34 dBi");
    session->keys("Enter");
    wait_for("Element Diameter (0.069 to 1.388 cm)");
    session->type("1");
    session->keys("Enter");

    // 38 directors fit (P(38) = 14.092 wavelengths = 977.9 cm): 40 elements, the
    // table in three pages (directors 1-15, 16-32, 33-38).
    wait_for("TOTAL NUMBER OF ELEMENTS =  40");
    EXPECT_TRUE(shows(session->capture_text(), "=  977.9 CM"));
    for (const char* last : {"D 15", "D 32", "D 38"}) {
        session->keys("Space");
        wait_for(last);
        wait_for("Hit any key to continue");
    }
    session->keys("Space");
    wait_for_idle("Hit any key to continue");

    // F5: Save as LONG.INP.
    session->keys("F5");
    wait_for("Enter Filename [.INP]");
    session->type("long");
    session->keys("Enter");
    wait_for_idle("Enter Filename");
    ASSERT_TRUE(fs::exists(work_.path() / "LONG.INP")) << session->capture_text();

    // Exit through Quit? YES.
    session->keys("C-x");
    wait_for("Quit?");
    session->keys("Enter");
    wait_for("DORVEK-EXIT=0");
    expect_terminal_restored();

    // The batch design of the same entries writes the same bytes.
    const fs::path batch = work_.path() / "BATCH.INP";
    const CommandResult made =
        run(with_date(YAGI_DORVEK_PATH) +
            " design --freq 432 --boom 1000 --units C --element-diameter 1 -o " +
            shell_quote(batch.string()) + " 2>&1");
    ASSERT_EQ(made.status, 0) << made.out;
    EXPECT_EQ(read_bytes(work_.path() / "LONG.INP"), read_bytes(batch));

    // ARGELON reads it: 40 elements in centimetres, the last director 977.9 cm out.
    const CommandResult read = run(shell_quote(YAGI_ARGELON_PATH) + " design " +
                                   shell_quote((work_.path() / "LONG.INP").string()) + " --json");
    ASSERT_EQ(read.status, 0) << read.out;
    const auto design = nlohmann::json::parse(read.out);
    EXPECT_EQ(design["n"], 40);
    EXPECT_EQ(design["units"], "C");
    EXPECT_EQ(design["elements"][39]["name"], "Director # 38");
    EXPECT_NEAR(design["geometry"]["position"][39].get<double>(), 9.779379, 1e-5);
    EXPECT_NEAR(2 * design["geometry"]["radius"][39].get<double>(), 0.01, 1e-9);
}

TEST_F(DorvekE2eTest, ControlCInAPromptEndsWithTheTerminalRestored) {
    start_dorvek();
    session->keys("F3");
    wait_for("Design Frequency (mHz) ?");
    session->type("14");
    session->keys("C-c");
    wait_for("DORVEK-EXIT=0");
    expect_terminal_restored();
}

}  // namespace
}  // namespace yagi::e2e
