// argelon optimize in a real terminal: the progress line on stderr, and Ctrl+C
// ending the search with the best design found so far printed and saved and
// the exit status 130.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/core/design_file.h"
#include "tests/support/temp_dir.h"
#include "tmux_session.h"

namespace yagi::e2e {
namespace {

namespace fs = std::filesystem;

// Long enough for the sanitizer build on a busy machine.
constexpr double kTimeout = 60.0;

TEST(ArgelonOptimizeE2eTest, CtrlCKeepsTheBestDesignSoFarAndExitsWith130) {
    if (!TmuxSession::available()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    const yagi::test::TempDir dir;
    TmuxSession session;
    session.type("PS1='$ '; echo SHELL-READ''Y");
    session.keys("Enter");
    ASSERT_TRUE(session.wait_for("SHELL-READY", kTimeout));
    // A search far longer than the test: only Ctrl+C ends it.
    const std::string design = std::string(YAGI_EXAMPLES_DIR) + "/20EL70CM.INP";
    session.type(shell_quote(YAGI_ARGELON_PATH) + " optimize " + shell_quote(design) +
                 " --band 430:438 --max-evaluations 100000000 -o " +
                 shell_quote((dir.path() / "BEST.INP").string()) + " > " +
                 shell_quote((dir.path() / "out.txt").string()) + "; echo OPTIMIZE-EXIT=$?");
    session.keys("Enter");
    ASSERT_TRUE(session.wait_for("evaluations, best objective", kTimeout))
        << session.capture_text();
    session.keys("C-c");
    ASSERT_TRUE(session.wait_for("OPTIMIZE-EXIT=130", kTimeout)) << session.capture_text();

    const std::string out = dir.read("out.txt");
    EXPECT_NE(out.find("STOPPED EARLY"), std::string::npos) << out;
    EXPECT_NE(out.find("BEST DESIGN ACROSS THE BAND"), std::string::npos) << out;
    ASSERT_TRUE(dir.exists("BEST.INP"));
    const yagi::DesignRecord best =
        yagi::read_design(dir.path() / "BEST.INP", yagi::kArgelonLimits, yagi::DesignRecord{});
    EXPECT_EQ(best.n, 20);
}

}  // namespace
}  // namespace yagi::e2e
