// The Graphics menu driven headless: each item with its questions and keys, the
// pictures handed to a recording display held pixel for pixel against what
// `argelon plot` draws for the same answers, P saving the picture, and the ways
// back out of the questions.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "argelon/cli/command_line.h"
#include "argelon/graphics/linear_plot.h"
#include "argelon/graphics/smith_chart.h"
#include "argelon/ui/graph_view.h"
#include "argelon/ui/program.h"
#include "common/core/design_file.h"
#include "platform/graphics/png_writer.h"
#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/temp_dir.h"

namespace argelon {
namespace {

namespace fs = std::filesystem;

// 2024-01-02 12:00:00 UTC: the graph screens and the batch show 01-02-2024 12:00.
constexpr std::int64_t kEpoch = 1704196800;

const std::string kThreeElement =
    " 3\r\nE\r\n   35.60000\r\n   33.50000\r\n   31.60000\r\n    0.00000\r\n    8.50000\r\n"
    "   17.00000\r\n    0.87500\r\n    0.87500\r\n    0.87500\r\nARGELON 3.0\r\n12-12-2026\r\n";

// What the recording display was handed and what it did.
struct DisplayLog {
    std::vector<yagi::Canvas> shown;
    std::vector<bool> help_trap_at_show;
    std::vector<double> clock_at_show;
    int opened = 0;
    int closed = 0;
    std::deque<yagi::InputEvent> keys;
};

class RecordingDisplay : public yagi::GraphDisplay {
  public:
    RecordingDisplay(DisplayLog& log, yagi::VirtualTerminal& vt) : log_(log), vt_(vt) {
        ++log_.opened;
    }
    void show(const yagi::Canvas& canvas) override {
        log_.shown.push_back(canvas);
        log_.help_trap_at_show.push_back(vt_.help_trap());
        log_.clock_at_show.push_back(vt_.manual_clock().monotonic_seconds());
    }
    yagi::InputEvent read_event() override {
        if (log_.keys.empty()) {
            throw yagi::InputExhausted{};
        }
        const yagi::InputEvent e = log_.keys.front();
        log_.keys.pop_front();
        return e;
    }
    void close() override { ++log_.closed; }

  private:
    DisplayLog& log_;
    yagi::VirtualTerminal& vt_;
};

// The terminal with row 25 kept at every present(): the 3-D progress.
class StatusRecordingTerminal : public yagi::VirtualTerminal {
  public:
    void present() override {
        VirtualTerminal::present();
        status_rows.push_back(screen().row_text(25));
    }
    std::vector<std::string> status_rows;
};

std::vector<yagi::InputEvent> events_of(std::string_view script) {
    yagi::VirtualTerminal source;
    source.script(script);
    std::vector<yagi::InputEvent> events;
    while (source.pending() > 0) {
        events.push_back(source.wait_event());
    }
    return events;
}

std::vector<unsigned char> file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> png_of(const yagi::Canvas& canvas) {
    return yagi::encode_png(canvas);
}

class GraphScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SOURCE_DATE_EPOCH", std::to_string(kEpoch).c_str(), 1);
        vt_.manual_clock().set_epoch(kEpoch);
        state_->display = detect_display(true, std::nullopt, false);
        program_.set_graph_display(
            [this] { return std::make_unique<RecordingDisplay>(log_, vt_); });
        program_.start_up();
        work_.write("3EL20M.INP", kThreeElement);
        load("3EL20M.INP");
    }

    void load(const std::string& name) {
        state_->design = yagi::read_design(name, yagi::kArgelonLimits, yagi::DesignRecord{});
        state_->design.file_name = name;
        state_->table_shown = true;
        state_->geometry = yagi::derive_engine_geometry(state_->design);
        state_->reset_analysis();
        program_.refresh_screen();
    }

    // One menu item: `questions` typed on the terminal, `graph_keys` on the
    // graph screen.
    void command(int item, std::string_view questions, std::string_view graph_keys = "") {
        vt_.script(questions);
        for (const yagi::InputEvent& e : events_of(graph_keys)) {
            log_.keys.push_back(e);
        }
        start_seconds_ = vt_.manual_clock().monotonic_seconds();
        finished_ = yagi::run_headless([&] { program_.run_command(kGraphicsMenu, item); });
    }
    // A full sweep from 14 MHz in steps of 0.02 MHz, centre 14.2, ended with NO.
    void sweep() {
        vt_.script("14{Enter}.02{Enter}{Enter}{Enter}{Enter}");
        ASSERT_TRUE(yagi::run_headless([&] { program_.run_command(kOptionsMenu, 1); }));
        ASSERT_TRUE(state_->full_sweep);
    }

    // `argelon plot` run in this process on the design file; the PNG's bytes.
    std::vector<unsigned char> batch(const std::vector<std::string>& options) {
        std::vector<std::string> args = {"argelon", "plot"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"-o", "BATCH.PNG"});
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        const int status =
            run_command_line(static_cast<int>(argv.size()), argv.data(), [] { return 99; });
        EXPECT_EQ(status, 0) << "argelon plot failed";
        return file_bytes(work_.path() / "BATCH.PNG");
    }

    std::string screen() const {
        return finished_ ? vt_.screen().dump() : vt_.exhausted_screen().dump();
    }
    bool shows(std::string_view text) const { return screen().find(text) != std::string::npos; }

    bool finished_ = true;
    double start_seconds_ = 0.0;
    yagi::test::TempDir work_{yagi::test::TempDir::Enter::Yes};
    StatusRecordingTerminal vt_;
    yagi::Toolkit tk_{vt_};
    std::unique_ptr<ArgelonState> state_ = std::make_unique<ArgelonState>();
    ArgelonProgram program_{tk_, *state_};
    DisplayLog log_;
};

// ---- The pictures against the batch

struct PictureCase {
    const char* name;
    int item;
    const char* questions;
    const char* graph_keys;
    std::vector<std::string> batch_options;
};

TEST_F(GraphScreenTest, EachPatternPlotShowsWhatTheBatchDraws) {
    const std::vector<PictureCase> cases = {
        // The frequency the band set-up offers a design just loaded:
        // INT(75.3 / reflector half-length of 5.4254 m) = 13.
        {"polar at the offered frequency",
         1,
         "{Enter}{Enter}{Enter}",
         "{Enter}",
         {"polar", "3EL20M.INP", "--freq", "13", "--plane", "e"}},
        {"polar E-plane, one Yagi",
         1,
         "14.2{Enter}{Enter}{Enter}",
         "{Enter}",
         {"polar", "3EL20M.INP", "--freq", "14.2", "--plane", "e"}},
        {"polar E-plane, two side by side",
         1,
         "14.2{Enter}{Enter}2{Enter}.6{Enter}",
         "{Enter}",
         {"polar", "3EL20M.INP", "--freq", "14.2", "--plane", "e", "--yagis", "2", "--spacing",
          ".6"}},
        {"polar H-plane, two over ground",
         1,
         "14.2{Enter}{Right}{Enter}2{Enter}{Right}{Enter}1{Enter}2{Enter}",
         "{Enter}",
         {"polar", "3EL20M.INP", "--freq", "14.2", "--plane", "h", "--yagis", "2", "--ground",
          "--heights", "1,2"}},
        {"polar H-plane, three stacked in free space",
         1,
         "14.2{Enter}{Right}{Enter}3{Enter}{Enter}1.5{Enter}",
         "{Enter}",
         {"polar", "3EL20M.INP", "--freq", "14.2", "--plane", "h", "--yagis", "3", "--spacing",
          "1.5"}},
        {"linear H-plane in free space",
         2,
         "14.2{Enter}{Right}{Enter}{Enter}{Enter}",
         "{Enter}",
         {"linear", "3EL20M.INP", "--freq", "14.2", "--plane", "h"}},
        {"3-D over ground",
         3,
         "14.15{Enter}1{Enter}{Right}{Enter}.7{Enter}",
         "{Enter}",
         {"3d", "3EL20M.INP", "--freq", "14.15", "--ground", "--heights", ".7"}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        log_ = DisplayLog{};
        command(c.item, c.questions, c.graph_keys);
        EXPECT_TRUE(finished_) << screen();
        ASSERT_EQ(log_.shown.size(), 1u);
        EXPECT_EQ(log_.opened, 1);
        EXPECT_EQ(log_.closed, 1);
        EXPECT_TRUE(png_of(log_.shown[0]) == batch(c.batch_options));
        EXPECT_EQ(log_.shown[0].mode(), 12);
        // F1 is off while the graph screen is up, on again afterwards.
        EXPECT_FALSE(log_.help_trap_at_show[0]);
        EXPECT_TRUE(vt_.help_trap());
        // The screen went black for 0.75 s by the clock before the picture.
        EXPECT_GE(log_.clock_at_show[0] - start_seconds_, 0.75);
        // Back at the menu screen.
        EXPECT_NE(vt_.screen().row_text(1).find("Graphics"), std::string::npos);
        EXPECT_NE(vt_.screen().row_text(25).find("Hit <ALT>"), std::string::npos);
    }
}

TEST_F(GraphScreenTest, SweepPicturesShowWhatTheBatchDraws) {
    sweep();
    const std::vector<std::string> range = {"3EL20M.INP", "--start", "14", "--step", ".02"};
    const std::vector<PictureCase> cases = {
        {"Smith chart", 4, "", "{Enter}", {"smith"}},
        {"Smith chart (normalized)", 5, "", "{Enter}", {"smith-normalized"}},
        {"graph of results", 6, "", "{Click 5,5}", {"graph"}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        log_ = DisplayLog{};
        command(c.item, c.questions, c.graph_keys);
        EXPECT_TRUE(finished_);
        ASSERT_EQ(log_.shown.size(), 1u);
        EXPECT_EQ(log_.closed, 1);
        std::vector<std::string> options = c.batch_options;
        options.insert(options.end(), range.begin(), range.end());
        EXPECT_TRUE(png_of(log_.shown[0]) == batch(options));
        // No pause before these.
        EXPECT_LT(log_.clock_at_show[0] - start_seconds_, 0.75);
    }
}

TEST_F(GraphScreenTest, TheAntennaIsDrawnAtTheFrequencyOfTheLastPlot) {
    command(7, "", "{Enter}");
    ASSERT_EQ(log_.shown.size(), 1u);
    // The band set-up's frequency: 13 MHz.
    EXPECT_TRUE(png_of(log_.shown[0]) == batch({"antenna", "3EL20M.INP"}));
    command(1, "14.3{Enter}{Enter}{Enter}", "{Enter}");
    log_ = DisplayLog{};
    command(7, "", "{Enter}");
    ASSERT_EQ(log_.shown.size(), 1u);
    EXPECT_TRUE(png_of(log_.shown[0]) == batch({"antenna", "3EL20M.INP", "--freq", "14.3"}));
}

TEST_F(GraphScreenTest, TheDisplayMenuChoosesTheCanvas) {
    // Monochrome on a VGA: mode 11, 640 x 480 in two colours.
    ASSERT_TRUE(yagi::run_headless([&] { program_.run_command(kDisplayMenu, 2); }));
    command(1, "14.2{Enter}{Enter}{Enter}", "{Enter}");
    ASSERT_EQ(log_.shown.size(), 1u);
    EXPECT_EQ(log_.shown[0].mode(), 11);
    EXPECT_TRUE(png_of(log_.shown[0]) ==
                batch({"polar", "3EL20M.INP", "--freq", "14.2", "--plane", "e", "--mode", "11"}));

    // An EGA in colour: mode 9, 640 x 350.
    state_->display = detect_display(true, kEga, false);
    log_ = DisplayLog{};
    command(2, "14.2{Enter}{Enter}{Enter}", "{Enter}");
    ASSERT_EQ(log_.shown.size(), 1u);
    EXPECT_EQ(log_.shown[0].height(), 350);
    EXPECT_TRUE(png_of(log_.shown[0]) ==
                batch({"linear", "3EL20M.INP", "--freq", "14.2", "--plane", "e", "--mode", "9"}));
}

TEST_F(GraphScreenTest, TheThreeDimensionalPlotIsGreyedInModeTwo) {
    state_->display = detect_display(true, kCga, false);
    program_.refresh_screen();
    EXPECT_EQ(tk_.menu_item_state(kGraphicsMenu, 3), kGreyed);
    EXPECT_EQ(tk_.menu_item_state(kGraphicsMenu, 1), kEnabled);
    command(3, "14.2{Enter}1{Enter}{Enter}", "{Enter}");
    EXPECT_EQ(log_.opened, 0);
    EXPECT_FALSE(shows("Frequency (mHz)"));
}

TEST_F(GraphScreenTest, TheThreeDimensionalPlotShowsItsProgress) {
    command(3, "14.2{Enter}1{Enter}{Enter}", "{Enter}");
    ASSERT_EQ(log_.shown.size(), 1u);
    std::vector<std::string> progress;
    for (const std::string& row : vt_.status_rows) {
        if (row.find("complete") != std::string::npos &&
            (progress.empty() || progress.back() != row)) {
            progress.push_back(row);
        }
    }
    // 910 samples: 1 % first, then every 50th sample up to 900 (90 %).
    ASSERT_EQ(progress.size(), 19u);
    EXPECT_EQ(progress.front().substr(23, 26), " Calculation  1% complete ");
    EXPECT_EQ(progress[1].substr(23, 26), " Calculation  5% complete ");
    EXPECT_EQ(progress.back().substr(23, 26), " Calculation 90% complete ");
}

// ---- The keys of the graph screens

TEST_F(GraphScreenTest, GraphWaitLeavesOnEnterOrALeftClickOnly) {
    command(1, "14.2{Enter}{Enter}{Enter}", "xQ{Esc}{Up}{RClick 3,3}{F1}");
    EXPECT_FALSE(finished_);  // still waiting
    EXPECT_EQ(log_.shown.size(), 1u);
    EXPECT_EQ(log_.closed, 1);  // the display is closed however the screen ends
    log_ = DisplayLog{};
    command(1, "14.2{Enter}{Enter}{Enter}", "x{Click 10,10}");
    EXPECT_TRUE(finished_);
}

TEST_F(GraphScreenTest, TheLinearPlotTakesSAndZAndLeavesOnAnyOtherKey) {
    command(2, "14.2{Enter}{Enter}{Enter}", "SzsZ{Enter}");
    EXPECT_TRUE(finished_);
    ASSERT_EQ(log_.shown.size(), 5u);

    // The same picture drawn by the plot's own functions, key by key.
    auto plot = std::make_unique<PatternPlot>();
    auto work = std::make_unique<AnalysisWorkspace>();
    compute_pattern_plot(state_->geometry, 14.2, PatternPlane::E, StackSettings{}, *work, *plot);
    plot->file_name = "3EL20M.INP";
    const GraphStamp stamp{"01-02-2024", "12:00"};
    const yagi::TextFonts fonts = yagi::load_text_fonts();
    yagi::Canvas canvas(12);
    GraphScreen screen(canvas, fonts);
    LinearPlotState state;
    draw_linear_plot(screen, *plot, stamp, state);
    EXPECT_EQ(log_.shown[0].pixels(), canvas.pixels());
    const char keys[] = {'S', 'z', 's', 'Z'};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(linear_plot_key(screen, *plot, stamp, state, keys[i]));
        EXPECT_EQ(log_.shown[i + 1].pixels(), canvas.pixels()) << "after " << keys[i];
    }

    // Any other key, a cursor key too, leaves at once.
    log_ = DisplayLog{};
    command(2, "14.2{Enter}{Enter}{Enter}", "{Down}S");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(log_.shown.size(), 1u);
    EXPECT_EQ(log_.keys.size(), 1u);  // the S was never read
}

TEST_F(GraphScreenTest, TheSmithChartTakesItsCursorAndTheCircle) {
    sweep();
    command(4, "", "{Up}{Up}c{Down}x{Enter}");
    EXPECT_TRUE(finished_);
    ASSERT_EQ(log_.shown.size(), 5u);  // x is ignored

    SmithChartInput input;
    input.sweep = state_->sweep;
    input.centre_index = state_->vswr.centre_index;
    input.normalized_radiation_resistance = state_->vswr.normalized_radiation_resistance;
    input.file_name = "3EL20M.INP";
    const yagi::TextFonts fonts = yagi::load_text_fonts();
    yagi::Canvas canvas(12);
    GraphScreen screen(canvas, fonts);
    SmithChartState state = draw_smith_chart(screen, input, GraphStamp{"01-02-2024", "12:00"});
    EXPECT_EQ(log_.shown[0].pixels(), canvas.pixels());
    const SmithKey keys[] = {SmithKey::Up, SmithKey::Up, SmithKey::ToggleCircle, SmithKey::Down};
    for (std::size_t i = 0; i < 4; ++i) {
        smith_chart_key(screen, input, state, keys[i]);
        EXPECT_EQ(log_.shown[i + 1].pixels(), canvas.pixels()) << "after key " << i + 1;
    }
    EXPECT_EQ(state.cursor, 2);
}

TEST_F(GraphScreenTest, PSavesThePictureBesideTheDesignAndNamesIt) {
    command(2, "14.2{Enter}{Enter}{Enter}", "SpZP{Enter}");
    EXPECT_TRUE(finished_);
    // Shown: the plot, S, the note, Z, the note again.
    ASSERT_EQ(log_.shown.size(), 5u);
    const fs::path png = work_.path() / "3EL20M-LINEAR.PNG";
    ASSERT_TRUE(fs::exists(png));
    // The saved picture is the plot as it stands, without the note.
    EXPECT_TRUE(file_bytes(png) == png_of(log_.shown[3]));
    const yagi::TextFonts fonts = yagi::load_text_fonts();
    EXPECT_EQ(log_.shown[2].pixels(),
              with_note(log_.shown[1], fonts, "SAVED AS 3EL20M-LINEAR.PNG").pixels());
    EXPECT_EQ(log_.shown[4].pixels(),
              with_note(log_.shown[3], fonts, "SAVED AS 3EL20M-LINEAR.PNG").pixels());
    EXPECT_NE(log_.shown[4].pixels(), log_.shown[3].pixels());
}

TEST_F(GraphScreenTest, PNamesTheFileAfterTheDesignOrNoname) {
    struct Case {
        const char* design;
        const char* plot;
        const char* expected;
    };
    const Case cases[] = {
        {"3EL20M.INP", "POLAR", "3EL20M-POLAR.PNG"},
        {"beam.inp", "3D", "beam-3D.PNG"},
        {"", "SMITH-NORMALIZED", "NONAME-SMITH-NORMALIZED.PNG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(graph_png_name(c.design, c.plot), c.expected);
    }
    state_->design.file_name.clear();
    command(7, "", "p{Enter}");
    EXPECT_TRUE(fs::exists(work_.path() / "NONAME-ANTENNA.PNG"));
}

TEST_F(GraphScreenTest, APictureThatCannotBeSavedSaysSo) {
    // A directory of the picture's name: the file cannot take its place.
    fs::create_directory(work_.path() / "3EL20M-POLAR.PNG");
    const int beeps = vt_.beep_count();
    command(1, "14.2{Enter}{Enter}{Enter}", "P{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    ASSERT_EQ(log_.shown.size(), 2u);
    const yagi::TextFonts fonts = yagi::load_text_fonts();
    EXPECT_EQ(log_.shown[1].pixels(),
              with_note(log_.shown[0], fonts, "CANNOT SAVE 3EL20M-POLAR.PNG").pixels());
    EXPECT_TRUE(fs::is_directory(work_.path() / "3EL20M-POLAR.PNG"));
}

// ---- The questions

TEST_F(GraphScreenTest, AStackCountOutsideOneToEightIsAskedAgain) {
    const int beeps = vt_.beep_count();
    command(1, "14.2{Enter}{Right}{Enter}9{Enter}");
    EXPECT_EQ(vt_.beep_count(), beeps + 1);
    EXPECT_TRUE(shows("Number of Yagis (1-8)"));
    EXPECT_EQ(log_.opened, 0);
    // 8 is taken: the environment question follows.
    command(1, "14.2{Enter}{Right}{Enter}9{Enter}8{Enter}");
    EXPECT_TRUE(shows("Enviornment"));
    EXPECT_TRUE(shows("FREE SPACE"));
    EXPECT_TRUE(shows("GROUND PLANE"));
}

TEST_F(GraphScreenTest, RefusedValuesAreAskedAgain) {
    struct Case {
        const char* name;
        const char* questions;
        const char* prompt;  // still asked
        int beeps;
    };
    const Case cases[] = {
        {"frequency 0", "0{Enter}", "Frequency (mHz)", 1},
        {"spacing 0", "14.2{Enter}{Enter}2{Enter}0{Enter}", "Enter spacing between Yagis (W/L)", 0},
        {"height 0", "14.2{Enter}{Right}{Enter}1{Enter}{Right}{Enter}0{Enter}", "Height in W/L", 1},
        {"second height 0", "14.2{Enter}{Right}{Enter}2{Enter}{Right}{Enter}1{Enter}0{Enter}",
         "Height in W/L Yagi #2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int beeps = vt_.beep_count();
        command(1, c.questions);
        EXPECT_FALSE(finished_);
        EXPECT_TRUE(shows(c.prompt)) << screen();
        EXPECT_EQ(vt_.beep_count(), beeps + c.beeps);
        EXPECT_EQ(log_.opened, 0);
    }
}

TEST_F(GraphScreenTest, EscapeGoesBackOneQuestionOrEndsThePlot) {
    struct Case {
        const char* name;
        const char* questions;
        const char* shown;  // empty: back at the menu
    };
    const Case cases[] = {
        {"at the frequency", "{Esc}", ""},
        {"at the plane", "14.2{Enter}{Esc}", ""},
        {"at the count", "14.2{Enter}{Enter}{Esc}", "Frequency (mHz)"},
        {"at the environment", "14.2{Enter}{Right}{Enter}{Enter}{Esc}", ""},
        {"at the H-plane spacing", "14.2{Enter}{Right}{Enter}2{Enter}{Enter}{Esc}", "Enviornment"},
        // The E-plane never asks for the environment: back to the count.
        {"at the E-plane spacing", "14.2{Enter}{Enter}2{Enter}{Esc}", "Number of Yagis (1-8)"},
        {"at a height", "14.2{Enter}{Right}{Enter}2{Enter}{Right}{Enter}1{Enter}{Esc}",
         "Frequency (mHz)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        command(1, c.questions);
        EXPECT_EQ(log_.opened, 0);
        if (std::string_view(c.shown).empty()) {
            EXPECT_TRUE(finished_) << screen();
            EXPECT_NE(vt_.screen().row_text(25).find("Hit <ALT>"), std::string::npos);
        } else {
            EXPECT_FALSE(finished_);
            EXPECT_TRUE(shows(c.shown)) << screen();
        }
    }
    // Escape at a height clears the heights entered.
    command(1, "14.2{Enter}{Right}{Enter}2{Enter}{Right}{Enter}1{Enter}{Esc}");
    EXPECT_EQ(state_->stack.heights[1], 0.0);
}

TEST_F(GraphScreenTest, ThePlotsRecordTheirFrequencyForTheMaximizer) {
    command(1, "14.25{Enter}{Enter}{Enter}", "{Enter}");
    EXPECT_DOUBLE_EQ(state_->single_analysis_frequency, 14.25);
    EXPECT_DOUBLE_EQ(state_->band.frequency, 14.25);
    // The next plot offers it.
    command(1, "");
    EXPECT_TRUE(shows("Frequency (mHz)    14.250"));
    sweep();
    EXPECT_EQ(state_->single_analysis_frequency, 0.0);
}

TEST_F(GraphScreenTest, TheFunctionKeysOpenThePlotsFromTheMenuBar) {
    vt_.script("{F4}14.2{Enter}{Enter}{Enter}");
    for (const yagi::InputEvent& e : events_of("{Enter}")) {
        log_.keys.push_back(e);
    }
    EXPECT_FALSE(yagi::run_headless([&] { program_.main_loop(); }));
    EXPECT_EQ(log_.shown.size(), 1u);
    EXPECT_EQ(log_.closed, 1);
    EXPECT_NE(vt_.exhausted_screen().row_text(25).find("Hit <ALT>"), std::string::npos);

    // F10 needs a full sweep; F8 opens the linear plot's questions.
    log_ = DisplayLog{};
    vt_.script("{F10}{F8}");
    EXPECT_FALSE(yagi::run_headless([&] { program_.main_loop(); }));
    EXPECT_EQ(log_.opened, 0);
    EXPECT_NE(vt_.exhausted_screen().dump().find("Frequency (mHz)"), std::string::npos);
}

}  // namespace
}  // namespace argelon
