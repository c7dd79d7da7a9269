// DORVEK in a real terminal: the tmux pane at 80x25 designs a long Yagi from the
// keyboard, pages through its report, saves it and quits; the saved file is the
// batch command's, byte for byte, and ARGELON reads it back. Ctrl+C in the
// middle of a prompt ends the program with the terminal restored.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/temp_dir.h"
#include "tmux_session.h"

namespace yagi::e2e {
namespace {

namespace fs = std::filesystem;

// 2024-01-02 12:00:00 UTC: the design file is dated 01-02-2024.
constexpr const char* kEpoch = "1704196800";
constexpr double kScreenTimeout = 30.0;

struct CommandResult {
    int status = -1;
    std::string out;
};

CommandResult run(const std::string& command) {
    CommandResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
        r.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

class DorvekE2eTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        session = std::make_unique<TmuxSession>();
        session->type("PS1='$ '; echo SHELL-READ''Y");
        session->keys("Enter");
        wait_for("SHELL-READY");
    }
    void TearDown() override { session.reset(); }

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
    void wait_for(const std::string& text) {
        ASSERT_TRUE(session->wait_for(text, kScreenTimeout)) << "never showed: " << text << "\n"
                                                             << session->capture_text();
    }
    // Back at the menu bar: `gone` has left the screen and the status line asks for Alt.
    void wait_for_idle(const std::string& gone) {
        ASSERT_TRUE(session->wait_until(
            [&](const std::string& s) { return !shows(s, gone) && shows(s, "Hit <ALT>"); },
            kScreenTimeout))
            << "not back at the menu bar after: " << gone << "\n"
            << session->capture_text();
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

    yagi::test::TempDir work_;
    std::unique_ptr<TmuxSession> session;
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
