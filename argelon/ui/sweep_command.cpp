// Options / "Gain & F/B vs. Freq.": the frequency sweep, its table and the
// VSWR column against the normalized radiation resistance.
#include <cmath>
#include <functional>

#include "argelon/engine/sweep.h"
#include "argelon/report/sweep_layout.h"
#include "argelon/ui/program.h"
#include "common/core/number_text.h"
#include "common/ui/escape_poll.h"
#include "common/ui/field_input.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

void print_inverse(yagi::Toolkit& tk, const ArgelonState& st, int row, int col,
                   std::string_view text) {
    tk.color(st.back, st.fore);
    tk.print_at(row, col, text);
    tk.color(st.fore, st.back);
}

// The sweep screen: its two questions, the table as it is computed, the VSWR
// centre question and the VSWR column, until the user leaves.
class SweepScreen {
  public:
    SweepScreen(ArgelonProgram& program, std::function<bool()> escape_poll)
        : program_(program),
          tk_(program.toolkit()),
          st_(program.state()),
          escape_poll_(std::move(escape_poll)) {}

    void run();

  private:
    // Start and increment; false on Escape at the first question.
    bool ask_band(double& start, double& increment);
    SweepOutcome compute_table(double start, double increment);
    // The listed step chosen as the VSWR centre; 0 on Escape.
    int ask_centre(int n);
    void show_vswr(int n, int centre);
    void wait_any_key();

    ArgelonProgram& program_;
    yagi::Toolkit& tk_;
    ArgelonState& st_;
    std::function<bool()> escape_poll_;
};

void SweepScreen::run() {
    st_.results.n = 0;
    st_.single_analysis_frequency = 0.0;
    st_.forget_sweep();
    tk_.window_close(0);
    if (!st_.maximizer_ran) {
        set_up_band(st_.geometry, st_.band);
    }
    st_.help_context = Help::Graph;
    yagi::status_cue(tk_, yagi::Cue::HitEsc);
    double start = 0.0;
    double increment = 0.0;
    if (!ask_band(start, increment)) {
        return;
    }
    const SweepOutcome outcome = compute_table(start, increment);
    const int n = outcome.n;
    if (increment == 0.0 || n == 0) {
        yagi::status_cue(tk_, yagi::Cue::HitEsc);
        return;
    }
    if (outcome.stopped) {
        st_.band.centre = st_.sweep.row(std::max(1, (n + 1) / 2)).frequency;
    } else {
        st_.full_sweep = n == kMaxSweepSteps;
        st_.band.centre = st_.sweep.row(default_centre_index(n)).frequency;
    }
    for (;;) {
        const int centre = ask_centre(n);
        if (centre == 0) {
            yagi::status_cue(tk_, yagi::Cue::HitEsc);
            return;
        }
        show_vswr(n, centre);
        wait_any_key();
        program_.draw_status_line();
        const int again = tk_.alert_box(yagi::AlertStyle::Centred, "Repeat VSWR ", 11, 25, 13, 55,
                                        "NO", "YES", "");
        if (again != 2) {
            st_.swept = true;
            yagi::status_cue(tk_, yagi::Cue::HitEsc);
            return;
        }
        tk_.print_at(24, 1, std::string(yagi::kScreenCols, ' '));
    }
}

bool SweepScreen::ask_band(double& start, double& increment) {
    for (;;) {
        const std::string def = st_.band.low != 0.0 ? yagi::numtext(st_.band.low) : std::string();
        const yagi::FieldResult a =
            program_.prompt_box("Starting Frequency (mHz) ? ", 8, yagi::kNumberChars, def);
        if (a.escaped()) {
            return false;
        }
        start = yagi::value(a.text);
        if (start <= 0) {
            continue;
        }
        const yagi::FieldResult b = program_.prompt_box("Increment (mHz)? ", 8, yagi::kNumberChars,
                                                        yagi::numtext(st_.band.increment));
        if (b.escaped()) {
            continue;
        }
        increment = yagi::value(b.text);
        st_.band.increment = increment;
        return true;
    }
}

SweepOutcome SweepScreen::compute_table(double start, double increment) {
    yagi::Terminal& term = tk_.terminal();
    term.set_help_trap(false);
    yagi::status_cue(tk_, yagi::Cue::Working);
    program_.normal_colours();
    for (int row = 2; row <= 24; ++row) {
        tk_.print_at(row, 1, std::string(yagi::kScreenCols, ' '));
    }
    print_inverse(tk_, st_, 2, 1, std::string(yagi::kScreenCols, ' '));
    for (const SweepCell& c : sweep_heading(false)) {
        print_inverse(tk_, st_, 2, c.column, c.text);
    }
    SweepRequest request;
    request.start = start;
    request.increment = increment;
    auto show_step = [this, &term](int i) {
        if (escape_poll_ ? escape_poll_() : yagi::escape_pending(term)) {
            return false;
        }
        for (const SweepCell& c : sweep_row(st_.sweep, st_.results, i)) {
            tk_.print_at(i + 2, c.column, c.text);
        }
        term.present();
        return true;
    };
    return run_sweep(st_.geometry, request, st_.workspace, st_.sweep, st_.results, show_step);
}

int SweepScreen::ask_centre(int n) {
    yagi::Terminal& term = tk_.terminal();
    for (;;) {
        tk_.print_at(n + 3, 1, std::string(yagi::kScreenCols, ' '));
        tk_.print_at(n + 3, 3, "Center VSWR Frequency (mHz)");
        tk_.locate(n + 3, 31);
        const yagi::FieldResult a = yagi::field_input(
            tk_, {8, yagi::kNumberChars, 3}, yagi::numtext(st_.band.centre), st_.fore, st_.back);
        if (a.escaped()) {
            return 0;
        }
        const double fc = a.end == yagi::FieldEnd::Enter ? st_.band.centre : yagi::value(a.text);
        const int centre = find_listed_step(st_.sweep, fc);
        if (centre > 0) {
            return centre;
        }
        yagi::error_beep(tk_);
        tk_.print_at(n + 3, 1, std::string(yagi::kScreenCols, ' '));
        tk_.print_at(n + 3, 3, " >>>>>  FREQUENCY NOT LISTED  <<<<< ");
        term.present();
        term.clock().wait(1.0);
    }
}

void SweepScreen::show_vswr(int n, int centre) {
    st_.vswr = compute_vswr(st_.sweep, st_.results, centre);
    tk_.print_at(n + 3, 1, std::string(yagi::kScreenCols, ' '));
    if (n != 3) {
        tk_.print_at(n + 3, kNormalizedLineColumn, normalized_resistance_line(st_.vswr));
        print_inverse(tk_, st_, 2, kVswrHeadingColumn, "VSWR");
        for (int i = 1; i <= n; ++i) {
            const SweepCell c = vswr_cell(st_.results, i);
            tk_.print_at(i + 2, c.column, c.text);
        }
    }
    print_inverse(tk_, st_, 25, 1, std::string(yagi::kScreenCols, ' '));
    print_inverse(tk_, st_, 25, 23, " > > > Hit any key to continue < < < ");
}

void SweepScreen::wait_any_key() {
    for (;;) {
        const yagi::InputEvent e = tk_.terminal().read_event();
        if (std::holds_alternative<yagi::Key>(e)) {
            return;
        }
        if (const auto* m = std::get_if<yagi::MouseEvent>(&e); m && (m->left || m->right)) {
            return;
        }
    }
}

}  // namespace

void ArgelonProgram::frequency_sweep() {
    SweepScreen(*this, escape_poll_).run();
}

}  // namespace argelon
