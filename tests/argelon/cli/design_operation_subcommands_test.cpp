// argelon scale and argelon maximize: the files they write, their JSON and exit
// statuses, and the maximizer's rows against the screen's for the same design.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "argelon/ui/menu_table.h"
#include "argelon/ui/program.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"
#include "tests/argelon/cli/cli_test_support.h"
#include "tests/support/case_name.h"

namespace argelon::testing {
namespace {

using nlohmann::json;

const std::string kThree = std::string(YAGI_FIXTURES) + "/3EL20M.INP";

yagi::DesignRecord read(const std::filesystem::path& path) {
    return yagi::read_design(path, yagi::kArgelonLimits, yagi::DesignRecord{});
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed_right(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// ---- scale

TEST(ScaleCommandTest, KeepLeavesEveryPositionTextAndScaleTakesTwoThirds) {
    yagi::test::TempDir dir;
    const std::string kept = (dir.path() / "KEPT.INP").string();
    CliRun run = run_cli({"scale", kThree, "--from", "14", "--to", "21", "--diameter", ".75",
                          "--spacings", "keep", "-o", kept});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> before = lines_of(yagi::test::read_file(kThree));
    const std::vector<std::string> after = lines_of(dir.read("KEPT.INP"));
    ASSERT_EQ(after.size(), before.size());
    // Lines 6 to 8 hold the positions of the three elements, byte for byte.
    for (std::size_t line = 5; line < 8; ++line) {
        EXPECT_EQ(after[line], before[line]) << line;
    }
    EXPECT_EQ(after[11], "ARGELON 3.0\r");

    const std::string scaled = (dir.path() / "SCALED.INP").string();
    run = run_cli({"scale", kThree, "--from", "14", "--to", "21", "--diameter", ".75", "--spacings",
                   "scale", "-o", scaled});
    ASSERT_EQ(run.status, 0) << run.err;
    const yagi::DesignRecord d = read(scaled);
    // 8.5 and 17 times 14/21, as written with five decimals.
    EXPECT_NEAR(yagi::value(d.element(2).position), 8.5 * 2.0 / 3.0, 5e-6);
    EXPECT_NEAR(yagi::value(d.element(3).position), 17.0 * 2.0 / 3.0, 5e-6);
    EXPECT_EQ(yagi::value(d.element(1).diameter), 0.75);
    EXPECT_EQ(yagi::value(d.element(3).diameter), 0.75);
}

struct FailingScale {
    std::string name;
    std::vector<std::string> options;
    int status;
    std::string message;
};

class ScaleCommandFailures : public ::testing::TestWithParam<FailingScale> {};

TEST_P(ScaleCommandFailures, StatusAndMessage) {
    const FailingScale& c = GetParam();
    yagi::test::TempDir dir;
    std::vector<std::string> args{"scale", kThree, "-o", (dir.path() / "OUT.INP").string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(dir.exists("OUT.INP"));
}

INSTANTIATE_TEST_SUITE_P(
    Scale, ScaleCommandFailures,
    ::testing::Values(
        // The file's diameters of .875 in. at 0.5 MHz: 23605.752 / (0.5 x .875) =
        // 53956 does not fit the 16-bit ratio.
        FailingScale{"RatioPastSixteenBitsOverflows",
                     {"--from", ".5", "--to", "2", "--diameter", ".5", "--spacings", "scale"},
                     1,
                     "argelon: run-time error 6: Overflow"},
        FailingScale{"ZeroNewFrequencyIsBadUsage",
                     {"--from", "14", "--to", "0", "--diameter", ".5", "--spacings", "scale"},
                     2,
                     "--to must be above 0"},
        FailingScale{"SpacingsTakeScaleOrKeep",
                     {"--from", "14", "--to", "21", "--diameter", ".5", "--spacings", "yes"},
                     2,
                     "--spacings"}),
    yagi::test::CaseName{});

// ---- maximize

std::vector<std::string> maximize_args(const std::string& objective, const std::string& dimension,
                                       int element) {
    return {"maximize",    kThree,    "--objective", objective,
            "--dimension", dimension, "--element",   std::to_string(element),
            "--freq",      "14.2",    "--lower",     "14",
            "--upper",     "14.35"};
}

// The Maximize menu run on a screen: the element chosen from the list, the
// three frequencies typed, then left at the Replace question.
class ScreenRun {
  public:
    ScreenRun() {
        state_->display = detect_display(true, std::nullopt, false);
        program_.start_up();
        program_.set_escape_poll([] { return false; });
        state_->design = read(kThree);
        state_->design.file_name = "3EL20M.INP";
        state_->table_shown = true;
        state_->geometry = yagi::derive_engine_geometry(state_->design);
        program_.build_menu_bar();
    }
    const yagi::Screen& run(int item, int element) {
        std::string keys;
        for (int k = 1; k < element; ++k) {
            keys += "{Down}";
        }
        vt_.script(keys + "{Enter}14.2{Enter}14{Enter}14.35{Enter}");
        const bool finished =
            yagi::run_headless([&] { program_.run_command(kMaximizeMenu, item); });
        EXPECT_FALSE(finished) << "no Replace question";
        return vt_.exhausted_screen();
    }

  private:
    yagi::VirtualTerminal vt_;
    yagi::Toolkit tk_{vt_};
    std::unique_ptr<ArgelonState> state_ = std::make_unique<ArgelonState>();
    ArgelonProgram program_{tk_, *state_};
};

struct SameRowsCase {
    std::string name;
    int menu_item;
    std::string objective;
    std::string dimension;
    int element;
};

class MaximizeScreenAndBatch : public ::testing::TestWithParam<SameRowsCase> {};

TEST_P(MaximizeScreenAndBatch, GiveTheSameRows) {
    const SameRowsCase& c = GetParam();
    const CliRun batch = run_cli(maximize_args(c.objective, c.dimension, c.element));
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::string> lines = lines_of(batch.out);
    ScreenRun screen_run;
    const yagi::Screen& screen = screen_run.run(c.menu_item, c.element);

    // Title, heading and the listed rows from screen row 2 on, then a blank
    // line, the summary's heading and rows; the batch ends with the proposal.
    const std::size_t listed = lines.size() - 9;
    ASSERT_GT(listed, 2u);
    ASSERT_LE(listed, 17u) << "the screen would have scrolled";
    for (std::size_t k = 0; k < lines.size() - 2; ++k) {
        EXPECT_EQ(trimmed_right(screen.row_text(static_cast<int>(k) + 2)), lines[k])
            << "row " << k + 2;
    }
    const std::string question = screen.row_text(25);
    EXPECT_EQ(question.substr(19 + 27, 9), lines.back().substr(19));

    const json j = json::parse(run_cli([&] {
                                   auto a = maximize_args(c.objective, c.dimension, c.element);
                                   a.push_back("--json");
                                   return a;
                               }())
                                   .out);
    ASSERT_EQ(j["rows"].size(), listed);
    for (std::size_t k = 0; k < listed; ++k) {
        EXPECT_EQ(yagi::format_mask("###.####", j["rows"][k]["value"].get<double>()),
                  screen.text(static_cast<int>(k) + 4, 4, 8));
        EXPECT_EQ(yagi::format_mask("###.##", j["rows"][k]["vswr"][2].get<double>()),
                  screen.text(static_cast<int>(k) + 4, 74, 6));
    }
    EXPECT_EQ(yagi::format_mask("####.####", j["proposal"].get<double>()),
              question.substr(19 + 27, 9));
    // Every listed design was evaluated, and so was at least the last one tried.
    EXPECT_GT(j["evaluations"].get<int>(), static_cast<int>(listed));
}

INSTANTIATE_TEST_SUITE_P(
    Maximize, MaximizeScreenAndBatch,
    ::testing::Values(SameRowsCase{"GainByReflectorLength", 1, "gain", "length", 1},
                      SameRowsCase{"FrontToBackByDirectorPosition", 4, "fb", "position", 3}),
    yagi::test::CaseName{});

TEST(MaximizeCommandTest, OutputHoldsTheProposalAccepted) {
    yagi::test::TempDir dir;
    std::vector<std::string> args = maximize_args("gain", "length", 1);
    args.insert(args.end(), {"--json", "-o", (dir.path() / "BEST.INP").string()});
    const CliRun run = run_cli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const double p = json::parse(run.out)["proposal"].get<double>();
    const yagi::DesignRecord before = read(kThree);
    const yagi::DesignRecord after = read(dir.path() / "BEST.INP");
    EXPECT_NEAR(yagi::value(after.element(1).length), p, 5e-6);
    EXPECT_EQ(after.element(2).length, before.element(2).length);
    EXPECT_EQ(after.element(3).position, before.element(3).position);
}

TEST(MaximizeCommandTest, ThePositionOfElementOneIsRefused) {
    const CliRun run = run_cli(maximize_args("gain", "position", 1));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "argelon: >>> Reflector Position Unchangeable <<<\n");
    EXPECT_EQ(run.out, "");
}

TEST(MaximizeCommandTest, StepLimitEndsWithStatusOne) {
    std::vector<std::string> args = maximize_args("gain", "length", 1);
    args.insert(args.end(), {"--max-steps", "2", "--json"});
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "argelon: no maximum found within 2 steps\n");
    const json j = json::parse(run.out);
    EXPECT_TRUE(j["proposal"].is_null());
    EXPECT_EQ(j["evaluations"].get<int>(), 2);
    EXPECT_EQ(j["rows"].size(), 2u);  // the initial design and its first trial
}

TEST(MaximizeCommandTest, FrequenciesOutOfOrderAndUnknownElementsAreBadUsage) {
    struct Row {
        std::string option;
        std::string value;
        std::string message;
    };
    for (const Row& r : {Row{"--lower", "14.3", "--lower must not be above --freq"},
                         Row{"--upper", "14.1", "--upper must not be below --freq"},
                         Row{"--lower", "0", "--lower must be above 0"},
                         Row{"--element", "4", "--element must be 1 to 3 for this design"}}) {
        std::vector<std::string> args = maximize_args("gain", "length", 2);
        const auto option = std::find(args.begin(), args.end(), r.option);
        ASSERT_NE(option, args.end());
        *(option + 1) = r.value;
        const CliRun run = run_cli(args);
        EXPECT_EQ(run.status, 2) << r.option << " " << r.value;
        EXPECT_EQ(run.err, "argelon: " + r.message + "\n");
    }
}

}  // namespace
}  // namespace argelon::testing
