// SKELDO in a real terminal: the tmux pane at 80x25 loads a sample design,
// runs Cylindrical to Taper for its three elements, saves the results report
// and the YO file, and both are held against the batch `skeldo taper`.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_e2e.h"

namespace yagi::e2e {
namespace {

namespace fs = std::filesystem;

constexpr double kScreenTimeout = 60.0;

class SkeldoE2eTest : public ProgramE2eTest {
  protected:
    SkeldoE2eTest() : ProgramE2eTest(kScreenTimeout, YAGI_EXAMPLES_DIR) {}

    std::string skeldo_command(const std::string& arguments) const {
        return "SOURCE_DATE_EPOCH=" + std::string(kEpoch) + " " + shell_quote(YAGI_SKELDO_PATH) +
               arguments;
    }
    // One element of Cylindrical to Taper: the tube count and the section
    // table (typed for the first element, the defaults for the others), then
    // the screen with its result.
    std::vector<std::string> taper_element(int j) {
        wait_for("ELEMENT # " + std::to_string(j));
        wait_for("# Tubes in tapered  half element (Max. = 12)");
        if (j == 1) {
            session->type("3");
        }
        session->keys("Enter");
        wait_for("SECTION #");
        if (j == 1) {
            for (const char* value : {"2", "1.25", "4", "1", ".875"}) {
                session->type(value);
                session->keys("Enter");
            }
        } else {
            session->keys("Enter Enter Enter Enter Enter");
        }
        wait_for("Hit any key to continue");
        std::vector<std::string> shown = session->capture();
        session->keys("Space");
        return shown;
    }
};

TEST_F(SkeldoE2eTest, CylindricalToTaperOfASampleSavedAsYoAndResultsMatchesTheBatchTaper) {
    start_shell();
    session->type("cd " + shell_quote(dir.string()) + " && " + skeldo_command("") +
                  "; echo SKELDO-EXIT=$?");
    session->keys("Enter");
    wait_for("Hit <ALT>");
    EXPECT_TRUE(shows(session->capture()[24], "SKELDO 7.06  8/91     <F1> Help"));

    // F7: the file list; "3" moves to the one name that starts with it.
    session->keys("F7");
    wait_for("< Cancel >");
    session->type("3");
    session->keys("Enter");
    wait_for("File: 3EL20M.INP");

    // F8 with the frequency guessed from the reflector.
    session->keys("F8");
    wait_for("Frequency (mHz)");
    EXPECT_TRUE(shows(session->capture_text(), "Frequency (mHz)    14.200"));
    session->keys("Enter");
    const std::vector<std::string> first = taper_element(1);
    ASSERT_GE(first.size(), 25u);
    EXPECT_EQ(first[1], "ELEMENT # 1");
    EXPECT_TRUE(shows(first[2], "Equivalent Cylindrical Reflector length =   35.600 ft."));
    EXPECT_TRUE(shows(first[7], "     1              2.000         1.2500"));
    EXPECT_TRUE(shows(first[9], "     3             12.002         0.8750"));
    EXPECT_TRUE(shows(first[12], "Total Tapered Element Length End to End =   36.003 ft."));
    taper_element(2);
    const std::vector<std::string> third = taper_element(3);
    EXPECT_TRUE(shows(third[2], "Equivalent Cylindrical Director length =   31.600 ft."));
    wait_for_idle("Hit any key");

    // Options / Save Results: S is its access key.
    session->keys("M-o");
    wait_for("Save  Results");
    session->type("S");
    wait_for("Results saved as 3EL20M.TAP");
    wait_for_idle("Results saved");

    // F9: Save as YO with the design's name and a title.
    session->keys("F9");
    wait_for("Enter Filename [.YAG]");
    session->keys("Enter");
    wait_for("Enter Title for YO File:");
    session->type("3EL20M");
    session->keys("Enter");
    wait_for("File: 3EL20M.YAG");

    // The batch conversion of the same design with the same schedule.
    const CommandResult batch =
        run(skeldo_command(" taper " + shell_quote((dir / "3EL20M.INP").string()) +
                           " --sections 2:1.25,4:1,:0.875 --title 3EL20M -o " +
                           shell_quote((dir / "BATCH.YAG").string()) + " --report " +
                           shell_quote((dir / "BATCH.TAP").string()) + " 2>&1"));
    ASSERT_EQ(batch.status, 0) << batch.out;
    const std::string report = read_bytes(dir / "3EL20M.TAP");
    ASSERT_FALSE(report.empty()) << "no 3EL20M.TAP";
    EXPECT_EQ(report, read_bytes(dir / "BATCH.TAP"));
    EXPECT_TRUE(shows(report, "TOTAL TAPERED ELEMENT LENGTH    =   36.003 ft."));
    const std::string yo = read_bytes(dir / "3EL20M.YAG");
    ASSERT_FALSE(yo.empty()) << "no 3EL20M.YAG";
    EXPECT_EQ(yo, read_bytes(dir / "BATCH.YAG"));
    EXPECT_EQ(yo.rfind("3EL20M\r\n 14.2 mHz\r\n 3 elements, inches\r\n", 0), 0u) << yo;

    // Exit: Quit? YES, then NO to saving the design.
    session->keys("C-x");
    wait_for("Quit?");
    session->keys("Enter");
    wait_for("Save 3EL20M.YAG");
    session->keys("Enter");
    wait_for("SKELDO-EXIT=0");
    session->type(
        "stty -a | tr ' ;' '\\n\\n' | grep -x -e -icanon -e icanon -e -echo -e echo | tr '\\n' "
        "' '; echo :STTY");
    session->keys("Enter");
    wait_for("icanon echo :STTY");
    EXPECT_FALSE(shows(session->capture_text(), "SKELDO 7.06"));
}

}  // namespace
}  // namespace yagi::e2e
