// ARGELON in a real terminal: the tmux pane at 80x25 drives the program from
// loading a sample design through the sweep and Save Results to Exit, and the
// saved report and the table on the screen are held against the batch commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "program_e2e.h"

namespace yagi::e2e {
namespace {

namespace fs = std::filesystem;

// Long enough for the sweep in the sanitizer build on a busy machine.
constexpr double kScreenTimeout = 60.0;

class ArgelonE2eTest : public ProgramE2eTest {
  protected:
    ArgelonE2eTest() : ProgramE2eTest(kScreenTimeout, YAGI_EXAMPLES_DIR) {}

    // Runs argelon with the fixed date and a printer that takes the job and drops it.
    std::string argelon_command(const std::string& arguments) const {
        return "SOURCE_DATE_EPOCH=" + std::string(kEpoch) + " PRINTER_COMMAND='cat >/dev/null' " +
               shell_quote(YAGI_ARGELON_PATH) + arguments;
    }
};

TEST_F(ArgelonE2eTest, SweepOfASampleDesignSavedAsResultsMatchesTheBatchReportAndSweep) {
    // Start in the directory of the sample designs.
    start_shell();
    session->type("cd " + shell_quote(dir.string()) + " && " + argelon_command("") +
                  "; echo ARGELON-EXIT=$?");
    session->keys("Enter");
    wait_for("Hit <ALT>");

    // F7: the file list; "3" moves to the one name that starts with it.
    session->keys("F7");
    wait_for("< Cancel >");
    EXPECT_TRUE(shows(session->capture_text(), "2EL20M.INP"));
    session->type("3");
    session->keys("Enter");
    wait_for("LEN(ft.)");
    {
        const std::vector<std::string> rows = session->capture();
        ASSERT_GE(rows.size(), 25u);
        // The element table as 3EL20M.INP holds it.
        EXPECT_EQ(rows[2], " Ref       35.6000         0   0.87500 \u2502");
        EXPECT_EQ(rows[3], " Drv       33.5000    8.5000   0.87500 \u2502");
        EXPECT_EQ(rows[4], " Dir  1    31.6000   17.0000   0.87500 \u2502");
    }
    // Escape accepts the complete table.
    session->keys("Escape");
    wait_for_idle("LEN(ft.)");
    EXPECT_TRUE(shows(session->capture()[0], "File: 3EL20M.INP"));

    // F2 with the 20 m band's defaults.
    session->keys("F2");
    wait_for("Starting Frequency (mHz) ?");
    EXPECT_TRUE(shows(session->capture_text(), "Starting Frequency (mHz) ?    14.000"));
    session->keys("Enter");
    wait_for("Increment (mHz)?");
    EXPECT_TRUE(shows(session->capture_text(), "Increment (mHz)?     0.020"));
    session->keys("Enter");
    wait_for("Center VSWR Frequency (mHz)");
    const std::vector<std::string> table = session->capture();
    ASSERT_GE(table.size(), 25u);
    EXPECT_EQ(rtrim(table[1]), " FREQ (mHz)   GAIN (dBi)    F/B (dB)          IMPEDANCE (ohms)");
    for (int i = 0; i < 21; ++i) {
        // Rows 3 to 23: 14.000 MHz on in steps of 0.020 MHz.
        char freq[16];
        std::snprintf(freq, sizeof freq, "%9.3f", 14.0 + 0.02 * i);
        const std::string& row = table[static_cast<std::size_t>(i + 2)];
        EXPECT_EQ(row.substr(0, 9), freq) << "row " << i + 3;
        EXPECT_EQ(words(row).size(), 4u) << row;
    }
    EXPECT_EQ(rtrim(table[23]), "  Center VSWR Frequency (mHz)    14.200");

    // The centre question's default is the middle row, 14.200.
    session->keys("Enter");
    wait_for("Hit any key to continue");
    const std::vector<std::string> vswr = session->capture();
    ASSERT_GE(vswr.size(), 25u);
    EXPECT_EQ(rtrim(vswr[1]),
              " FREQ (mHz)   GAIN (dBi)    F/B (dB)          IMPEDANCE (ohms)      VSWR");
    for (int i = 0; i < 21; ++i) {
        const auto r = static_cast<std::size_t>(i + 2);
        // The VSWR column is added right of the rows as they were.
        EXPECT_EQ(rtrim(vswr[r].substr(0, 66)), table[r]) << "row " << r + 1;
        ASSERT_EQ(words(vswr[r]).size(), 5u) << vswr[r];
    }
    // The centre row matches the line against its own impedance: VSWR 1.
    EXPECT_EQ(vswr[12].substr(0, 9), "   14.200");
    EXPECT_EQ(words(vswr[12])[4], "1.00");
    const std::string resistance_prefix =
        "  The Normalized Radiation Resistance at  14.200 mHz is =";
    ASSERT_EQ(vswr[23].rfind(resistance_prefix, 0), 0u) << vswr[23];
    const std::vector<std::string> resistance = words(vswr[23].substr(resistance_prefix.size()));
    ASSERT_EQ(resistance.size(), 2u) << vswr[23];
    EXPECT_EQ(resistance[1], "Ohms");

    session->keys("Space");
    wait_for("Repeat VSWR");
    session->keys("Enter");  // NO, the first button
    wait_for_idle("Repeat VSWR");

    // Options / Save Results: "S" is also Scale Design's letter, so go by the arrows.
    session->keys("M-o");
    wait_for("Scale Design");
    session->keys("Down Down Down");
    session->keys("Enter");
    wait_for("Enter Filename [.DAT] 3EL20M");
    session->keys("Enter");
    wait_for("Header");
    session->keys("Enter");  // no header line
    wait_for_idle("Header");
    const std::string saved = read_bytes(dir / "3EL20M.DAT");
    ASSERT_FALSE(saved.empty()) << "no 3EL20M.DAT";

    // The batch report of the same sweep, byte for byte.
    const CommandResult report =
        run(argelon_command(" report " + shell_quote((dir / "3EL20M.INP").string()) +
                            " --start 14.00000001 --step 0.02 -o " +
                            shell_quote((dir / "BATCH.DAT").string()) + " 2>&1"));
    ASSERT_EQ(report.status, 0) << report.out;
    EXPECT_EQ(saved, read_bytes(dir / "BATCH.DAT"));

    // The report's own lines: the fixed date, the file, the table as on the screen.
    const std::vector<std::string> lines = split_lines(saved);
    ASSERT_EQ(lines.size(), 36u) << saved;
    EXPECT_EQ(lines[2], "01-02-2024");
    EXPECT_EQ(words(lines[3]), (std::vector<std::string>{"12:00", "FILE:", "3EL20M.INP"}));
    // The screen shows the resistance to one decimal, the report to two.
    const std::string report_prefix = "Normalized Radiation Resistance at 14.200 mHz is";
    ASSERT_EQ(lines[10].rfind(report_prefix, 0), 0u) << lines[10];
    const std::vector<std::string> report_resistance =
        words(lines[10].substr(report_prefix.size()));
    ASSERT_EQ(report_resistance.size(), 2u) << lines[10];
    EXPECT_NEAR(std::stod(report_resistance[0]), std::stod(resistance[0]), 0.05 + 1e-9);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(words(lines[static_cast<std::size_t>(13 + i)]),
                  words(vswr[static_cast<std::size_t>(i + 2)]))
            << "report row " << i + 1;
    }

    // The batch sweep prints the screen's rows 2 to 24.
    const CommandResult sweep =
        run(argelon_command(" sweep " + shell_quote((dir / "3EL20M.INP").string()) +
                            " --start 14.00000001 --step 0.02 2>&1"));
    ASSERT_EQ(sweep.status, 0) << sweep.out;
    const std::vector<std::string> listing = split_lines(sweep.out);
    ASSERT_EQ(listing.size(), 23u) << sweep.out;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        EXPECT_EQ(rtrim(listing[i]), rtrim(vswr[i + 1])) << "screen row " << i + 2;
    }

    // Exit: Quit? YES, then NO to saving the design.
    session->keys("C-x");
    wait_for("Quit?");
    session->keys("Enter");
    wait_for("Save 3EL20M.INP");
    session->keys("Enter");
    wait_for("ARGELON-EXIT=0");
    session->type(
        "stty -a | tr ' ;' '\\n\\n' | grep -x -e -icanon -e icanon -e -echo -e echo | tr '\\n' "
        "' '; echo :STTY");
    session->keys("Enter");
    wait_for("icanon echo :STTY");
    EXPECT_FALSE(shows(session->capture_text(), "ARGELON 3.11"));
    EXPECT_EQ(read_bytes(dir / "3EL20M.INP"),
              read_bytes(fs::path(YAGI_EXAMPLES_DIR) / "3EL20M.INP"))
        << "the design was not to be saved";
}

// Braille cells (U+2800 to U+28FF) on the screen: their UTF-8 starts E2 A0 to E2 A3.
int braille_cells(const std::string& screen) {
    int n = 0;
    for (std::size_t i = 0; i + 2 < screen.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(screen[i]);
        const auto b1 = static_cast<unsigned char>(screen[i + 1]);
        if (b0 == 0xE2 && b1 >= 0xA0 && b1 <= 0xA3)
            ++n;
    }
    return n;
}

TEST_F(ArgelonE2eTest, PolarPlotInBrailleSavesItsPictureAndReturnsToTheMenu) {
    start_shell();
    session->type("cd " + shell_quote(dir.string()) + " && YAGI_GRAPHICS=braille " +
                  argelon_command(" 3EL20M.INP") + "; echo ARGELON-EXIT=$?");
    session->keys("Enter");
    wait_for("LEN(ft.)");
    session->keys("Escape");
    wait_for_idle("LEN(ft.)");

    // F4: the frequency, the E-plane, one Yagi.
    session->keys("F4");
    wait_for("Frequency (mHz)");
    session->type("14.2");
    session->keys("Enter");
    wait_for("Radiation Pattern");
    session->keys("Enter");
    wait_for("Number of Yagis (1-8)");
    session->keys("Enter");
    ASSERT_TRUE(session->wait_until([](const std::string& s) { return braille_cells(s) > 100; },
                                    kScreenTimeout))
        << "no picture in braille:\n"
        << session->capture_text();
    EXPECT_FALSE(shows(session->capture_text(), "Files"));

    // Keys the graph screen ignores keep the picture up; P saves it.
    session->type("x");
    session->keys("Up");
    session->type("p");
    const fs::path png = dir / "3EL20M-POLAR.PNG";
    ASSERT_TRUE(
        session->wait_until([&](const std::string&) { return fs::exists(png); }, kScreenTimeout))
        << "P wrote no picture";
    EXPECT_GT(braille_cells(session->capture_text()), 100);

    // Enter: the menu screen again.
    session->keys("Enter");
    wait_for_idle("Number of Yagis");
    EXPECT_EQ(braille_cells(session->capture_text()), 0);
    EXPECT_TRUE(shows(session->capture()[0], "Graphics"));

    // The saved picture is the one `argelon plot` draws for the same answers.
    const CommandResult batch = run(argelon_command(
        " plot polar " + shell_quote((dir / "3EL20M.INP").string()) + " --freq 14.2 --plane e -o " +
        shell_quote((dir / "BATCH.PNG").string()) + " 2>&1"));
    ASSERT_EQ(batch.status, 0) << batch.out;
    EXPECT_EQ(read_bytes(png), read_bytes(dir / "BATCH.PNG"));

    session->keys("C-x");
    wait_for("Quit?");
    session->keys("Enter");
    wait_for("Save 3EL20M.INP");
    session->keys("Enter");
    wait_for("ARGELON-EXIT=0");
}

}  // namespace
}  // namespace yagi::e2e
