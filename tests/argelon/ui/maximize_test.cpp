// The Maximize menu driven headless: element list, frequency questions, the
// run's rows and the Replace question.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "argelon/ui/menu_table.h"
#include "argelon/ui/program.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"
#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/case_name.h"

namespace argelon {
namespace {

// A three-element 20 m beam in feet and inches: its reflector puts the band
// defaults at 14.0 / 14.2 / 14.35 MHz.
const std::string kThreeElement =
    " 3\r\nE\r\n   35.60000\r\n   33.50000\r\n   31.60000\r\n    0.00000\r\n    8.50000\r\n"
    "   17.00000\r\n    0.87500\r\n    0.87500\r\n    0.87500\r\nARGELON 3.0\r\n12-12-2026\r\n";

class MaximizeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state_->display = detect_display(true, std::nullopt, false);
        program_.start_up();
        // Scripted keys wait for the questions: the run itself sees no Escape
        // unless a test says so.
        program_.set_escape_poll([] { return false; });
        load(kThreeElement);
        program_.build_menu_bar();
    }

    void load(const std::string& content) {
        state_->design = yagi::parse_design(content, yagi::kArgelonLimits, state_->design);
        state_->design.file_name = "BEAM.INP";
        state_->table_shown = true;
        state_->geometry = yagi::derive_engine_geometry(state_->design);
    }
    // Maximize menu item `item` on the script; finished_ is false when the
    // script ran out first (the screen is then the one that waited for more).
    void maximize(int item, std::string_view script) {
        vt_.script(script);
        finished_ = yagi::run_headless([&] { program_.run_command(kMaximizeMenu, item); });
    }
    const yagi::Screen& screen() const { return finished_ ? vt_.screen() : vt_.exhausted_screen(); }
    std::string row(int r) const { return screen().row_text(r); }
    std::string text(int r, int c, int n) const { return screen().text(r, c, n); }
    bool shows(std::string_view t) const { return screen().dump().find(t) != std::string::npos; }
    // The row showing `t`, 0 when none does.
    int row_of(std::string_view t) const {
        for (int r = 1; r <= yagi::kScreenRows; ++r) {
            if (screen().find(r, t) != 0) {
                return r;
            }
        }
        return 0;
    }
    std::string& length(int k) { return state_->design.element(k).length; }

    bool finished_ = true;
    yagi::VirtualTerminal vt_;
    yagi::Toolkit tk_{vt_};
    std::unique_ptr<ArgelonState> state_ = std::make_unique<ArgelonState>();
    ArgelonProgram program_{tk_, *state_};
};

// Keys: the reflector from the list, the three frequencies kept.
constexpr std::string_view kReflectorDefaults = "{Enter}{Enter}{Enter}{Enter}";

TEST_F(MaximizeTest, ElementListAndCancel) {
    state_->swept = true;
    state_->full_sweep = true;
    state_->results_current = true;
    maximize(2, "");
    EXPECT_FALSE(finished_);
    EXPECT_NE(row_of("Reflector"), 0);
    EXPECT_NE(row_of("Driver"), 0);
    EXPECT_NE(row_of("Director # 1"), 0);
    EXPECT_EQ(state_->maximizer_mode, 2);  // F/B
    EXPECT_FALSE(vt_.help_trap());         // no help over the list

    maximize(2, "{Esc}");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(state_->maximizer_mode, 0);
    EXPECT_FALSE(state_->swept);
    EXPECT_FALSE(state_->full_sweep);
    EXPECT_FALSE(state_->results_current);
    EXPECT_EQ(length(1), "35.60000");
}

TEST_F(MaximizeTest, ReflectorPositionIsRefusedAndTheListShownAgain) {
    const int beeps = vt_.beep_count();
    maximize(3, "{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    const std::string message = ">>> Reflector Position Unchangeable <<<";
    EXPECT_EQ(text(25, 21, static_cast<int>(message.size())), message);
    EXPECT_EQ(screen().at(25, 21).fg, 0);
    EXPECT_EQ(screen().at(25, 21).bg, 15);
    EXPECT_NE(row_of("Director # 1"), 0);  // the list again
    EXPECT_EQ(row_of("Maximizing Frequency"), 0);

    // A two-element design whose driven element stands ahead names element 1
    // "Director".
    load(" 2\r\nE\r\n 33\r\n 34\r\n 0\r\n -6\r\n 1\r\n 1\r\nARGELON 3.0\r\n01-01-2000\r\n");
    maximize(4, "{Enter}");
    EXPECT_NE(row(25).find(">>> Director Position Unchangeable <<<"), std::string::npos);
}

struct QuestionCase {
    const char* name;
    const char* script;  // after the reflector was chosen
    const char* shows;   // the question (or screen) waiting for input
    int beeps;           // refusals on the way
    Help help_context;
};

class FrequencyQuestions : public MaximizeTest,
                           public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(FrequencyQuestions, EscapeAndRefusals) {
    const QuestionCase& c = GetParam();
    const int beeps = vt_.beep_count();
    maximize(1, std::string("{Enter}") + c.script);
    EXPECT_FALSE(finished_);
    EXPECT_TRUE(shows(c.shows)) << screen().dump();
    EXPECT_EQ(vt_.beep_count(), beeps + c.beeps);
    EXPECT_EQ(state_->help_context, c.help_context);
}

INSTANTIATE_TEST_SUITE_P(
    Maximize, FrequencyQuestions,
    ::testing::Values(
        // The band of the design is offered.
        QuestionCase{"FirstQuestionOffersTheBandCentre", "", "Maximizing Frequency (mHz)    14.200",
                     0, Help::Maximize},
        QuestionCase{"ZeroMaximizingFrequencyAsksAgain", "0{Enter}", "Maximizing Frequency", 1,
                     Help::Maximize},
        QuestionCase{"LowerAboveTheMaximizingFrequencyAsksAgain", "{Enter}15{Enter}",
                     "Lower VSWR Frequency (mHz)", 1, Help::Maximize},
        QuestionCase{"LowerOfZeroAsksAgain", "{Enter}0{Enter}", "Lower VSWR Frequency", 1,
                     Help::Maximize},
        QuestionCase{"EscapeOnLowerGoesBackToMaximizing", "{Enter}{Esc}", "Maximizing Frequency", 0,
                     Help::Maximize},
        QuestionCase{"UpperBelowTheMaximizingFrequencyAsksAgain", "{Enter}{Enter}14.1{Enter}",
                     "Upper VSWR Frequency (mHz)", 1, Help::Maximize},
        QuestionCase{"EscapeOnUpperGoesBackToLower", "{Enter}{Enter}{Esc}",
                     "Lower VSWR Frequency (mHz)    14.000", 0, Help::Maximize},
        // Escape on the first question opens the element table.
        QuestionCase{"EscapeOnMaximizingOpensTheTable", "{Esc}", "LEN(ft.)", 0, Help::Elements}),
    yagi::test::CaseName{});

TEST_F(MaximizeTest, EscapeOnTheFirstQuestionEndsTheMaximizer) {
    maximize(1, "{Enter}{Esc}{Esc}");  // the table left at once
    EXPECT_TRUE(finished_);
    EXPECT_EQ(state_->maximizer_mode, 0);
    EXPECT_EQ(length(1), "35.60000");
}

TEST_F(MaximizeTest, TypedFrequenciesHeadTheTable) {
    maximize(1, "{Enter}14.15{Enter}14.05{Enter}14.25{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_DOUBLE_EQ(state_->band.low, 14.05);
    EXPECT_DOUBLE_EQ(state_->band.centre, 14.15);
    EXPECT_DOUBLE_EQ(state_->band.high, 14.25);
    EXPECT_TRUE(state_->maximizer_ran);
    EXPECT_EQ(text(2, 3, 60), "Maximizing Reflector element for Forward Gain at  14.150 mHz");
    EXPECT_EQ(text(2, 67, 7), "VSWR at");
    EXPECT_EQ(screen().at(2, 3).fg, 0);
    EXPECT_EQ(text(3, 56, 24), "  14.050  14.150  14.250");
    // The summary lists the three frequencies.
    const int heading = row_of("Freq (mHz)");
    ASSERT_NE(heading, 0);
    EXPECT_EQ(text(heading + 1, 4, 7), " 14.050");
    EXPECT_EQ(text(heading + 3, 4, 7), " 14.250");
}

TEST_F(MaximizeTest, SingleAnalysisFrequencyGivesTheDefaults) {
    state_->single_analysis_frequency = 14.1;
    state_->band.increment = 0.02;
    maximize(2, "{Enter}");
    EXPECT_TRUE(shows("Maximizing Frequency (mHz)    14.100"));
    // Stored as offered: 14.1 -/+ 10 increments.
    EXPECT_DOUBLE_EQ(state_->band.centre, 14.1);
    EXPECT_DOUBLE_EQ(state_->band.low, 14.1 - 0.2);
    EXPECT_DOUBLE_EQ(state_->band.high, 14.1 + 0.2);
}

TEST_F(MaximizeTest, RunEndsWithTheReplaceQuestion) {
    length(1) = "35.600";  // typed this way; "N" gives it back unchanged
    const int beeps = vt_.beep_count();
    maximize(1, kReflectorDefaults);
    ASSERT_FALSE(finished_);
    EXPECT_EQ(text(3, 3, 9), "Dimension");
    EXPECT_EQ(text(3, 15, 10), "Gain (dBi)");
    // The initial design on row 4, the first trial 1 % longer on row 5.
    EXPECT_EQ(text(4, 4, 8), " 35.6000");
    EXPECT_EQ(text(5, 4, 8), " 35.9560");
    // The question: beep, light red row, the proposal.
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    const std::string question = row(25);
    ASSERT_EQ(question.find("Replace old dimension with "), 19u) << question;
    EXPECT_EQ(screen().at(25, 1).bg, 12);
    const std::string p_text = question.substr(19 + 27, 9);
    EXPECT_EQ(question.substr(19 + 27 + 9, 10), "  (Y/N) ? ");
    // The proposal is the last listed value, and the summary's centre row shows
    // that design's results.
    const int heading = row_of("Freq (mHz)");
    ASSERT_GT(heading, 6);
    const int last = heading - 2;
    EXPECT_DOUBLE_EQ(yagi::value(text(last, 4, 8)), yagi::value(p_text));
    EXPECT_EQ(text(heading + 2, 15, 6), text(last, 15, 6));  // gain
    EXPECT_EQ(text(heading + 2, 27, 6), text(last, 27, 6));  // F/B
    EXPECT_EQ(text(heading + 2, 40, 13), text(last, 40, 13));
    // The centre VSWR is 1 in every row.
    EXPECT_EQ(text(last, 66, 6), "  1.00");
    EXPECT_EQ(text(heading + 2, 74, 6), "  1.00");
    // Gain rose from the initial design (this run maximizes gain).
    EXPECT_GT(yagi::value(text(last, 15, 6)), yagi::value(text(4, 15, 6)));

    maximize(1, std::string(kReflectorDefaults) + "N");
    EXPECT_FALSE(finished_);  // the list again
    EXPECT_EQ(length(1), "35.600");
    EXPECT_NE(row_of("Director # 1"), 0);
    EXPECT_EQ(row_of("Freq (mHz)"), 0);  // rows cleared under the list
    EXPECT_DOUBLE_EQ(state_->geometry.h[1], yagi::derive_engine_geometry(state_->design).h[1]);

    state_->results_current = true;
    state_->swept = true;
    maximize(1, std::string(kReflectorDefaults) + "Y");
    EXPECT_FALSE(finished_);
    EXPECT_EQ(length(1), yagi::numtext(yagi::value(length(1))));
    EXPECT_EQ(yagi::format_mask("####.####", yagi::value(length(1))), p_text);
    EXPECT_FALSE(state_->results_current);
    EXPECT_FALSE(state_->swept);
    EXPECT_DOUBLE_EQ(state_->geometry.h[1], yagi::derive_engine_geometry(state_->design).h[1]);
}

TEST_F(MaximizeTest, NextElementRunsWithoutTheQuestions) {
    maximize(1, std::string(kReflectorDefaults) + "N{Down}{Enter}");
    EXPECT_FALSE(finished_);
    EXPECT_EQ(row_of("Maximizing Frequency"), 0);
    EXPECT_NE(row(2).find("Maximizing Driver element for Forward Gain at  14.200 mHz"),
              std::string::npos);
    EXPECT_NE(row(25).find("Replace old dimension with"), std::string::npos);
    // A new menu choice asks again.
    maximize(1, "{Down}{Enter}");
    EXPECT_TRUE(shows("Maximizing Frequency (mHz)"));
}

TEST_F(MaximizeTest, FrontToBackRunComparesTheFrontToBack) {
    maximize(2, "{Down}{Down}{Enter}{Enter}{Enter}{Enter}");
    ASSERT_FALSE(finished_);
    EXPECT_NE(row(2).find("Maximizing Director # 1 element for F/B at"), std::string::npos);
    const int heading = row_of("Freq (mHz)");
    ASSERT_GT(heading, 6);
    // F/B rose; the gain column still shows the gain.
    const double fb_first = yagi::value(text(4, 27, 6));
    const double fb_best = yagi::value(text(heading - 2, 27, 6));
    EXPECT_GT(fb_best, fb_first);
    EXPECT_EQ(text(heading + 2, 15, 6), text(heading - 2, 15, 6));
}

TEST_F(MaximizeTest, EscapeDuringTheRunLeavesTheTrialValue) {
    int polls = 0;
    // Escape noticed after the first frequency of the first trial.
    program_.set_escape_poll([&polls] { return ++polls == 4; });
    state_->swept = true;
    maximize(1, kReflectorDefaults);
    EXPECT_TRUE(finished_);  // back at the menu, no list and no question
    EXPECT_EQ(polls, 4);
    // The first trial of 35.6 is 1 % longer: 35.956.
    EXPECT_EQ(length(1), " 35.956");
    EXPECT_EQ(state_->maximizer_mode, 0);
    EXPECT_FALSE(state_->swept);
    EXPECT_DOUBLE_EQ(state_->geometry.h[1], yagi::derive_engine_geometry(state_->design).h[1]);
}

TEST_F(MaximizeTest, EscapeKeyStopsTheRunAndOtherKeysAreDropped) {
    program_.set_escape_poll(nullptr);  // the keyboard itself
    maximize(1, std::string(kReflectorDefaults) + "{Esc}");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(length(1), "35.60000");  // stopped on the initial design
    EXPECT_EQ(state_->maximizer_mode, 0);
    // A key typed during the run does not answer the question at its end.
    maximize(1, std::string(kReflectorDefaults) + "Y");
    EXPECT_FALSE(finished_);
    EXPECT_NE(row(25).find("Replace old dimension with"), std::string::npos);
    EXPECT_EQ(length(1), "35.60000");
}

TEST_F(MaximizeTest, ManyStepsPushTheSummaryDown) {
    // A director far too short: each 1 % longer is better for many steps.
    length(3) = "25";
    maximize(1, "{Down}{Down}{Enter}{Enter}{Enter}{Enter}");
    ASSERT_FALSE(finished_);
    EXPECT_EQ(text(4, 4, 8), " 25.0000");  // the initial row stays
    // The first trial (25.25) has scrolled away under the later ones.
    EXPECT_EQ(row_of(" 25.2500"), 0);
    EXPECT_EQ(row_of("Freq (mHz)"), 21);
    EXPECT_EQ(text(22, 4, 7), " 14.000");
    EXPECT_EQ(text(24, 4, 7), " 14.350");
    EXPECT_TRUE(row(20).find_first_not_of(' ') == std::string::npos);
    EXPECT_NE(row(25).find("Replace old dimension with"), std::string::npos);
    // The last listed value is the proposal, on row 19 just above the summary.
    EXPECT_EQ(yagi::format_mask("###.####", yagi::value(text(19, 4, 8))),
              yagi::format_mask("###.####", yagi::value(row(25).substr(46, 9))));
}

TEST_F(MaximizeTest, TrialTheEngineCannotAnalyseAbandonsTheCommand) {
    // The driven element's first trial (10 x 1.04) lands on the director.
    state_->design.element(2).position = "10";
    state_->design.element(3).position = "10.4";
    state_->geometry = yagi::derive_engine_geometry(state_->design);
    int polls = 0;
    program_.set_escape_poll([&polls] {
        ++polls;
        return false;
    });
    vt_.script("{Down}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_THROW(program_.maximize(3), yagi::RunTimeError);
    EXPECT_EQ(polls, 3);  // the initial design was analysed at all three frequencies
    EXPECT_EQ(state_->design.element(2).position, "10");
    EXPECT_DOUBLE_EQ(state_->geometry.y[2], yagi::derive_engine_geometry(state_->design).y[2]);

    // Through the menu bar the main loop drops the command and reads keys again.
    vt_.script("{Alt+M}{Down}{Down}{Enter}{Down}{Enter}{Enter}{Enter}{Enter}");
    finished_ = yagi::run_headless([&] { program_.main_loop(); });
    EXPECT_FALSE(finished_);
    EXPECT_EQ(polls, 6);
    EXPECT_EQ(state_->design.element(2).position, "10");
    EXPECT_EQ(row_of("Replace old dimension"), 0);
    EXPECT_EQ(vt_.pending(), 0u);
}

}  // namespace
}  // namespace argelon
