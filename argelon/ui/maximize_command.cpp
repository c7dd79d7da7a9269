// The Maximize menu: a one-dimensional hill climb on one element's length or
// position for the most forward gain or the best F/B, with the VSWR at a lower
// and an upper frequency shown beside every step.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "argelon/design/maximize_run.h"
#include "argelon/design/maximizer.h"
#include "argelon/report/maximize_layout.h"
#include "argelon/ui/program.h"
#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/status_line.h"
#include "platform/system/run_time_error.h"

namespace argelon {

namespace {

constexpr int kHeadingRow = 3;
constexpr int kInitialRow = 4;
// The rows of the steps after the initial one scroll within these.
constexpr int kWindowTop = 5;
constexpr int kWindowBottom = 21;
// The summary takes five rows and ends on row 24 at the latest.
constexpr int kSummaryRows = 5;
constexpr int kLastWorkRow = 24;
constexpr int kElementListWidth = 14;
constexpr int kFrequencyWidth = 8;
constexpr int kQuestionColumn = 20;
constexpr int kLightRed = 12;

// Escape typed since the last look. Other keys typed meanwhile are read and
// dropped, so that they do not answer the question at the end of the run.
bool escape_typed(yagi::Terminal& term) {
    while (const auto event = term.read_event_nowait()) {
        if (const yagi::Key* k = std::get_if<yagi::Key>(&*event); k && *k == yagi::keys::kEscape) {
            return true;
        }
    }
    return false;
}

using Trial = MaximizeTrial;

enum class RunEnd { Answered, Stopped };

class Maximizer {
  public:
    Maximizer(ArgelonProgram& program, MaximizeChoice choice, std::function<bool()> escape_poll)
        : program_(program),
          tk_(program.toolkit()),
          st_(program.state()),
          choice_(choice),
          escape_poll_(std::move(escape_poll)) {}

    void run();

  private:
    int choose_element();
    // False when the first question was left with Escape.
    bool ask_frequencies();
    RunEnd run_on(int element);
    struct Proposal {
        double value = 0.0;
        bool accepted = false;  // answered "Y"
    };
    // The climb from the field's value, its summary and the Replace question;
    // nothing when Escape stopped it (the field then holds the trial value).
    std::optional<Proposal> search(int element);
    // The Replace question under the summary: true for "Y".
    bool ask_replace(double proposal);
    void draw_title(int element);
    void print_table_heading();
    void print_step_row(int row, double value, const Trial& trial);
    void print_summary(int first_row, const Trial& latest);
    void print_cells(int row, const std::vector<SweepCell>& cells);
    void scroll_window(int lines);
    void clear_row(int row);
    bool escape_requested();
    MaximizeRequest request(int element) const;

    ArgelonProgram& program_;
    yagi::Toolkit& tk_;
    ArgelonState& st_;
    MaximizeChoice choice_;
    std::function<bool()> escape_poll_;
};

void Maximizer::run() {
    yagi::Terminal& term = tk_.terminal();
    st_.maximizer_mode = static_cast<int>(choice_.objective);
    bool skip_questions = false;
    for (;;) {
        term.set_help_trap(false);
        const int element = choose_element();
        term.set_help_trap(true);
        if (element == 0) {
            st_.maximizer_mode = 0;
            st_.design_changed();
            return;
        }
        if (!skip_questions && !ask_frequencies()) {
            program_.edit_dimensions();
            return;
        }
        if (run_on(element) == RunEnd::Stopped) {
            st_.maximizer_mode = 0;
            return;
        }
        skip_questions = true;
    }
}

int Maximizer::choose_element() {
    for (;;) {
        const std::vector<std::string> names = maximize_element_names(st_.design);
        const int k = tk_.list_box(names, st_.design.n, kElementListWidth);
        program_.draw_status_line();
        if (k == 1 && choice_.dimension == MaximizeDimension::Position) {
            yagi::error_beep(tk_);
            tk_.color(0, yagi::kWorkFore);
            tk_.print_at(25, 21, ">>> " + names.front() + " Position Unchangeable <<<");
            program_.normal_colours();
            continue;
        }
        return k;
    }
}

bool Maximizer::ask_frequencies() {
    st_.help_context = Help::Maximize;
    BandSetup& band = st_.band;
    if (!st_.maximizer_ran) {
        set_up_band(st_.geometry, band);
        st_.maximizer_ran = true;
    }
    if (st_.single_analysis_frequency != 0.0) {
        const double f = st_.single_analysis_frequency;
        band.centre = f;
        band.low = f - 10.0 * band.increment;
        band.high = f + 10.0 * band.increment;
    }
    // The answer to one question: nothing for Escape; the old value for Enter
    // alone; a navigation key counts as 0, which every question refuses.
    const auto ask = [this](std::string_view prompt, double old) -> std::optional<double> {
        const std::string def = old != 0.0 ? yagi::numtext(old) : std::string();
        const yagi::FieldResult a =
            program_.prompt_box(prompt, kFrequencyWidth, yagi::kNumberChars, def);
        if (a.escaped()) {
            return std::nullopt;
        }
        const bool kept = a.end == yagi::FieldEnd::Enter || (a.typed() && a.text == def);
        return kept ? old : yagi::value(a.text);
    };
    int question = 1;
    while (question <= 3) {
        if (question == 1) {
            const auto f2 = ask("Maximizing Frequency (mHz) ", band.centre);
            if (!f2) {
                return false;
            }
            if (*f2 <= 0.0) {
                yagi::error_beep(tk_);
                continue;
            }
            band.centre = *f2;
            question = 2;
        } else if (question == 2) {
            const auto f1 = ask("Lower VSWR Frequency (mHz) ", band.low);
            if (!f1) {
                question = 1;
                continue;
            }
            // No analysis runs at zero or negative frequencies.
            if (*f1 > band.centre || *f1 <= 0.0) {
                yagi::error_beep(tk_);
                continue;
            }
            band.low = *f1;
            question = 3;
        } else {
            const auto f3 = ask("Upper VSWR Frequency (mHz) ", band.high);
            if (!f3) {
                question = 2;
                continue;
            }
            if (*f3 < band.centre) {
                yagi::error_beep(tk_);
                continue;
            }
            band.high = *f3;
            question = 4;
        }
    }
    return true;
}

MaximizeRequest Maximizer::request(int element) const {
    MaximizeRequest r;
    r.choice = choice_;
    r.element = element;
    r.lower = st_.band.low;
    r.centre = st_.band.centre;
    r.upper = st_.band.high;
    return r;
}

bool Maximizer::escape_requested() {
    return escape_poll_ ? escape_poll_() : escape_typed(tk_.terminal());
}

void Maximizer::clear_row(int row) {
    tk_.print_at(row, 1, std::string(yagi::kScreenCols, ' '));
}

void Maximizer::draw_title(int element) {
    program_.normal_colours();
    for (int row = 2; row <= kLastWorkRow; ++row) {
        clear_row(row);
    }
    std::string name = yagi::element_name(st_.design, element);
    while (!name.empty() && name.front() == ' ') {
        name.erase(name.begin());
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    tk_.color(0, yagi::kWorkFore);
    clear_row(2);
    tk_.print_at(2, 3,
                 "Maximizing " + name + std::string(dimension_text(choice_.dimension)) + " for" +
                     std::string(objective_text(choice_.objective)) + " at" +
                     yagi::format_mask("####.###", st_.band.centre) + " mHz");
    tk_.print_at(2, 67, "VSWR at");
    program_.normal_colours();
    tk_.print_at(kHeadingRow, 2, " Iteration");
    tk_.print_at(kHeadingRow, 13, "Forward Gain (dBi)");
    tk_.print_at(kHeadingRow, 33, "F/B (dB)");
    tk_.print_at(kHeadingRow, 47, "Length (" + std::string(st_.design.units->length_label) + ")");
    tk_.print_at(kHeadingRow, 67, "Impedance");
}

void Maximizer::print_table_heading() {
    clear_row(kHeadingRow);
    print_cells(kHeadingRow, maximize_heading(st_.band.low, st_.band.centre, st_.band.high));
}

void Maximizer::print_step_row(int row, double value, const Trial& trial) {
    print_cells(row, maximize_row(value, trial.sweep, trial.results));
}

void Maximizer::scroll_window(int lines) {
    yagi::Screen& s = tk_.screen();
    for (int n = 0; n < lines; ++n) {
        for (int row = kWindowTop; row < kWindowBottom; ++row) {
            for (int col = 1; col <= yagi::kScreenCols; ++col) {
                s.at(row, col) = s.at(row + 1, col);
            }
        }
        clear_row(kWindowBottom);
    }
}

void Maximizer::print_summary(int first_row, const Trial& latest) {
    int row = first_row;
    clear_row(row++);
    clear_row(row);
    print_cells(row, maximize_summary_heading());
    for (int j = 1; j <= 3; ++j) {
        clear_row(++row);
        print_cells(row, maximize_summary_row(latest.sweep, latest.results, j));
    }
}

void Maximizer::print_cells(int row, const std::vector<SweepCell>& cells) {
    for (const SweepCell& c : cells) {
        tk_.print_at(row, c.column, c.text);
    }
}

RunEnd Maximizer::run_on(int element) {
    std::string& text = maximize_field(st_.design, request(element));
    const std::string initial = text;
    st_.help_context = Help::Maximize;
    st_.stack.count = 1;
    st_.stack.ground = false;
    draw_title(element);
    yagi::status_cue(tk_, yagi::Cue::HitEsc);

    std::optional<Proposal> proposal;
    try {
        proposal = search(element);
    } catch (...) {
        // A trial the engine cannot analyse (yagi::RunTimeError) abandons the
        // command, as does anything else that ends it early; the design goes back
        // to what it was before the run.
        text = initial;
        st_.geometry = yagi::derive_engine_geometry(st_.design);
        throw;
    }
    if (!proposal) {
        // Stopped: the field keeps the trial value being evaluated.
        st_.geometry = yagi::derive_engine_geometry(st_.design);
        if (text != initial) {
            st_.design_changed();
        }
        return RunEnd::Stopped;
    }
    if (proposal->accepted) {
        text = yagi::numtext(proposal->value);
        st_.design_changed();
    } else {
        text = initial;
    }
    st_.geometry = yagi::derive_engine_geometry(st_.design);
    program_.normal_colours();
    for (int r = kInitialRow; r <= kLastWorkRow; ++r) {
        clear_row(r);
    }
    program_.draw_status_line();
    return RunEnd::Answered;
}

std::optional<Maximizer::Proposal> Maximizer::search(int element) {
    int next_row = kInitialRow;
    MaximizeHooks hooks;
    hooks.frequency_done = [this](int) {
        tk_.terminal().present();
        return !escape_requested();
    };
    hooks.step_done = [this, &next_row](double v, const Trial& trial, const ClimbStep& s) {
        if (s.heading) {
            print_table_heading();
        }
        if (s.print_row) {
            if (next_row > kWindowBottom) {
                scroll_window(1);
                next_row = kWindowBottom;
            }
            print_step_row(next_row++, v, trial);
        }
        tk_.terminal().present();
    };
    const MaximizeOutcome outcome =
        run_maximizer(st_.design, request(element), st_.workspace, hooks);
    if (outcome.end != MaximizeEnd::Finished) {
        return std::nullopt;
    }

    // Rows listed: next_row - 4 = the iteration count - 1. Past 17 steps the
    // list is pushed up so that the whole summary stays above the status line.
    const int first_row = std::min(next_row, kLastWorkRow - kSummaryRows + 1);
    scroll_window(next_row - first_row);
    print_summary(first_row, outcome.latest);
    return Proposal{outcome.proposal, ask_replace(outcome.proposal)};
}

bool Maximizer::ask_replace(double proposal) {
    yagi::error_beep(tk_);
    tk_.color(0, st_.display.colour ? kLightRed : yagi::kWorkFore);
    clear_row(25);
    const std::string question =
        "Replace old dimension with " + yagi::format_mask("####.####", proposal) + "  (Y/N) ? ";
    tk_.print_at(25, kQuestionColumn, question);
    tk_.locate(25, kQuestionColumn + yagi::text_length(question));
    const yagi::FieldResult answer =
        yagi::field_input(tk_, {0, yagi::kAnswerChars}, "", st_.fore, st_.back);
    return answer.typed() && answer.text == "Y";
}

}  // namespace

void ArgelonProgram::maximize(int item) {
    const auto choice = maximize_choice(item);
    if (!choice || !st_.has_design()) {
        return;
    }
    Maximizer(*this, *choice, escape_poll_).run();
}

}  // namespace argelon
