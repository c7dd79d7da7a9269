// Degenerate designs and answers through the screen commands that analyse
// (sweep, maximizer, plots, scaling), driven through the main loop with
// scripted keys: each is refused and asked again at its prompt, runs as a
// normal case, or is abandoned by the run-time error with the program still
// answering the next key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "argelon/ui/menu_table.h"
#include "argelon/ui/program.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/display/graph_display.h"
#include "platform/system/run_time_error.h"
#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/case_name.h"
#include "tests/support/degenerate_designs.h"
#include "tests/support/degenerate_output.h"
#include "tests/support/temp_dir.h"

namespace argelon {
namespace {

using Design = yagi::test::DegenerateDesign;
using enum yagi::test::DegenerateDesign;
using yagi::test::design_text;

// A graph screen that answers every key with Enter.
class EnterDisplay : public yagi::GraphDisplay {
  public:
    void show(const yagi::Canvas&) override {}
    yagi::InputEvent read_event() override {
        yagi::VirtualTerminal source;
        source.script("{Enter}");
        return source.wait_event();
    }
    void close() override {}
};

enum class Ending {
    Refused,    // the prompt is shown again
    Normal,     // the command ran to its end
    Abandoned,  // the run-time error ended the command
};

// A command: its menu item, and the keys that choose it in the main loop (a
// hot key, or the menu's Alt key and down to the item).
struct Command {
    int menu;
    int item;
    const char* keys;
    bool after_sweep = false;  // needs the tables of a full sweep from 14 MHz by 0.02 MHz
};
constexpr Command kSweep{kOptionsMenu, 1, "{F2}"};
constexpr Command kPolar{kGraphicsMenu, 1, "{F4}"};
constexpr Command kLinear{kGraphicsMenu, 2, "{F8}"};
constexpr Command kThreeD{kGraphicsMenu, 3, "{Alt+G}{Down}{Down}{Down}{Enter}"};
constexpr Command kAntenna{kGraphicsMenu, 7, "{Alt+G}{Up}{Enter}"};
constexpr Command kScale{kOptionsMenu, 5, "{Alt+O}{Down}{Down}{Down}{Down}{Down}{Enter}"};
constexpr Command kMaximizeGain{kMaximizeMenu, 1, "{Alt+M}{Down}{Enter}"};
constexpr Command kSmith{kGraphicsMenu, 4, "{Alt+G}{Down}{Down}{Down}{Down}{Enter}", true};
constexpr Command kGraph{kGraphicsMenu, 6, "{F10}", true};
constexpr Command kSaveResults{kOptionsMenu, 4, "{Alt+O}{Down}{Down}{Down}{Down}{Enter}", true};

struct Case {
    const char* name;
    Design design;
    Command command;
    const char* keys;  // the answers
    Ending ending;
    const char* prompt;  // Refused: the prompt asked again

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class DegenerateScreens : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        state_->display = detect_display(true, std::nullopt, false);
        program_.set_escape_poll([] { return false; });
        program_.set_graph_display([] { return std::make_unique<EnterDisplay>(); });
        program_.start_up();
        state_->design =
            yagi::parse_design(design_text(GetParam().design), yagi::kArgelonLimits, {});
        state_->design.file_name = "BEAM.INP";
        state_->table_shown = true;
        state_->geometry = yagi::derive_engine_geometry(state_->design);
        program_.build_menu_bar();
    }
    // The main loop on the script; false when the script ran out first.
    bool run(const std::string& script) {
        vt_.script(script);
        return yagi::run_headless([this] { program_.main_loop(); });
    }
    // The screen as the script left it.
    std::string screen() const { return vt_.exhausted_screen().dump(); }
    bool shows(std::string_view t) const { return screen().find(t) != std::string::npos; }

    yagi::test::TempDir work_{yagi::test::TempDir::Enter::Yes};
    yagi::VirtualTerminal vt_;
    yagi::Toolkit tk_{vt_};
    std::unique_ptr<ArgelonState> state_ = std::make_unique<ArgelonState>();
    ArgelonProgram program_{tk_, *state_};
};

TEST_P(DegenerateScreens, EndAsTheyShould) {
    const Case& c = GetParam();
    if (c.command.after_sweep) {
        vt_.script("14{Enter}.02{Enter}{Enter}{Enter}{Enter}");
        ASSERT_TRUE(yagi::run_headless([&] { program_.run_command(kOptionsMenu, 1); }));
        ASSERT_TRUE(state_->full_sweep);
    }
    // The command alone, as the dispatcher runs it.
    vt_.script(c.keys);
    bool finished = false;
    bool failed = false;
    try {
        finished =
            yagi::run_headless([&] { program_.run_command(c.command.menu, c.command.item); });
    } catch (const yagi::RunTimeError&) {
        failed = true;
    }
    EXPECT_EQ(failed, c.ending == Ending::Abandoned);
    if (c.ending == Ending::Refused) {
        // The answer is refused: the same prompt waits for another.
        EXPECT_FALSE(finished);
        EXPECT_TRUE(shows(c.prompt)) << screen();
        return;
    }
    EXPECT_EQ(finished, c.ending == Ending::Normal) << screen();
    if (c.command.menu == kOptionsMenu && c.command.item == 4) {
        EXPECT_TRUE(work_.exists("BEAM.DAT"));
    }
    // What the command saved.
    for (const auto& entry : std::filesystem::directory_iterator(work_.path())) {
        const std::string name = entry.path().filename().string();
        yagi::test::expect_no_bad_numbers(work_.read(name), name);
    }
    // Through the main loop: the command ends (by itself or abandoned), and the
    // next key still works: Ctrl+X asks whether to quit.
    // The run-time error does not leave the loop (run_headless would pass it on).
    EXPECT_FALSE(run(std::string(c.command.keys) + c.keys));
    EXPECT_FALSE(run("{Ctrl+X}"));
    EXPECT_TRUE(shows("Quit?")) << screen();
    std::string lower = screen();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    EXPECT_EQ(lower.find("nan"), std::string::npos) << screen();
    EXPECT_EQ(lower.find("inf"), std::string::npos) << screen();
}

constexpr Ending kRefused = Ending::Refused;
constexpr Ending kNormal_ = Ending::Normal;
constexpr Ending kAbandoned = Ending::Abandoned;

INSTANTIATE_TEST_SUITE_P(
    Argelon, DegenerateScreens,
    ::testing::Values(
        // The sweep.
        Case{"SweepStartZero", kNormal, kSweep, "0{Enter}", kRefused, "Starting Frequency (mHz) ?"},
        Case{"SweepStartNegative", kNormal, kSweep, "-14{Enter}", kRefused,
             "Starting Frequency (mHz) ?"},
        Case{"SweepIncrementZero", kNormal, kSweep, "14.2{Enter}0{Enter}", kNormal_, ""},
        Case{"SweepCoincident", kCoincident, kSweep, "14{Enter}.02{Enter}", kAbandoned, ""},
        Case{"SweepZeroDiameter", kZeroDiameter, kSweep, "14{Enter}.02{Enter}", kAbandoned, ""},
        Case{"SweepZeroLength", kZeroLength, kSweep, "14{Enter}.02{Enter}", kAbandoned, ""},
        // 1E-7 MHz, the least the prompt's eight places can type: a finite result.
        Case{"SweepTinyFrequency", kNormal, kSweep, ".0000001{Enter}0{Enter}", kNormal_, ""},
        Case{"SweepHugeFrequency", kNormal, kSweep, "99999999{Enter}0{Enter}", kAbandoned, ""},
        Case{"SweepDownThroughZero", kNormal, kSweep, "1{Enter}-.5{Enter}", kAbandoned, ""},
        // A design no band fits offers a start of 0: refused.
        // A negative diameter analyses as a tube of that size.
        Case{"SweepNegativeDiameter", kNegativeDiameter, kSweep,
             "14{Enter}.02{Enter}{Enter}{Enter}{Enter}", kNormal_, ""},
        // The pictures and the report of a sweep of nonsense: negative feed
        // resistances and VSWRs far off the scales.
        Case{"SmithHuge44", kHuge44, kSmith, "", kNormal_, ""},
        Case{"GraphHuge44", kHuge44, kGraph, "", kNormal_, ""},
        Case{"SaveResultsHuge44", kHuge44, kSaveResults, "{Enter}x{Enter}", kNormal_, ""},
        Case{"SweepHuge44Default", kHuge44, kSweep, "{Enter}", kRefused,
             "Starting Frequency (mHz) ?"},
        Case{"SweepHuge44", kHuge44, kSweep, "14{Enter}.02{Enter}{Enter}{Enter}{Enter}", kNormal_,
             ""},
        // The maximizer (Director # 1 of the list).
        Case{"MaximizeFrequencyZero", kNormal, kMaximizeGain, "{Down}{Down}{Enter}0{Enter}",
             kRefused, "Maximizing Frequency (mHz)"},
        Case{"MaximizeHuge44Default", kHuge44, kMaximizeGain, "{Down}{Down}{Enter}{Enter}",
             kRefused, "Maximizing Frequency (mHz)"},
        Case{"MaximizeCoincident", kCoincident, kMaximizeGain,
             "{Down}{Down}{Enter}14.2{Enter}14{Enter}14.4{Enter}", kAbandoned, ""},
        Case{"MaximizeZeroDiameter", kZeroDiameter, kMaximizeGain,
             "{Down}{Down}{Enter}14.2{Enter}14{Enter}14.4{Enter}", kAbandoned, ""},
        Case{"MaximizeTinyFrequency", kNormal, kMaximizeGain,
             "{Down}{Down}{Enter}.0000001{Enter}.0000001{Enter}.0000001{Enter}N{Esc}", kNormal_,
             ""},
        // The plots.
        Case{"PolarFrequencyZero", kNormal, kPolar, "0{Enter}", kRefused, "Frequency (mHz)"},
        // A 0 typed ends the field as Enter alone does: one Yagi.
        Case{"PolarStackOfZero", kNormal, kPolar, "14.2{Enter}{Enter}0{Enter}", kNormal_, ""},
        Case{"PolarStackOfNine", kNormal, kPolar, "14.2{Enter}{Right}{Enter}9{Enter}", kRefused,
             "Number of Yagis (1-8)"},
        Case{"PolarHeightZero", kNormal, kPolar,
             "14.2{Enter}{Right}{Enter}1{Enter}{Right}{Enter}0{Enter}", kRefused, "Height in W/L"},
        Case{"PolarSpacingZero", kNormal, kPolar, "14.2{Enter}{Enter}2{Enter}0{Enter}", kRefused,
             "Enter spacing between Yagis (W/L)"},
        Case{"PolarCoincident", kCoincident, kPolar, "14.2{Enter}{Enter}{Enter}", kAbandoned, ""},
        Case{"LinearZeroDiameter", kZeroDiameter, kLinear,
             "14.2{Enter}{Right}{Enter}{Enter}"
             "{Enter}",
             kAbandoned, ""},
        Case{"ThreeDZeroLength", kZeroLength, kThreeD, "14.2{Enter}{Enter}{Enter}", kAbandoned, ""},
        Case{"ThreeDHeightZeroOfEight", kNormal, kThreeD,
             "14.2{Enter}8{Enter}{Right}{Enter}1{Enter}1{Enter}0{Enter}", kRefused,
             "Height in W/L Yagi #3"},
        Case{"PolarHuge44", kHuge44, kPolar, "14.2{Enter}{Enter}{Enter}", kNormal_, ""},
        Case{"AntennaHuge44", kHuge44, kAntenna, "", kAbandoned, ""},
        Case{"AntennaZeroLength", kZeroLength, kAntenna, "", kNormal_, ""},
        // Scaling.
        Case{"ScaleCurrentZero", kNormal, kScale, "0{Enter}", kRefused, "Current Frequency (mHz)"},
        Case{"ScaleNewZero", kNormal, kScale, "14{Enter}0{Enter}", kRefused,
             "Current Frequency (mHz)"},
        Case{"ScaleDiameterZero", kNormal, kScale, "14{Enter}21{Enter}0{Enter}", kRefused,
             "New Frequency (mHz)"},
        Case{"ScaleDesignOfZeroDiameter", kZeroDiameter, kScale,
             "14{Enter}21{Enter}.75{Enter}{Enter}", kAbandoned, ""},
        Case{"ScaleZeroLength", kZeroLength, kScale, "14{Enter}21{Enter}.75{Enter}{Enter}",
             kAbandoned, ""},
        Case{"ScaleToTinyFrequency", kNormal, kScale,
             "14{Enter}.0000001{Enter}.75{Enter}{Enter}{Esc}", kNormal_, ""},
        Case{"ScaleHuge44", kHuge44, kScale, "14{Enter}21{Enter}.75{Enter}{Enter}", kAbandoned,
             ""}),
    yagi::test::CaseName{});

}  // namespace
}  // namespace argelon
