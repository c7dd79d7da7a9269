// The pattern plots of the Graphics menu: polar, linear and 3-D. Each asks for
// the frequency, the plane (polar and linear), the stacking and the environment,
// computes the pattern grid and shows it on a graph screen.
#include <memory>
#include <string>

#include "argelon/engine/band_setup.h"
#include "argelon/graphics/linear_plot.h"
#include "argelon/graphics/pattern_plot.h"
#include "argelon/graphics/polar_plot.h"
#include "argelon/ui/graph_view.h"
#include "argelon/ui/program.h"
#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/status_line.h"

namespace argelon {

namespace {

enum class PatternKind { Polar, Linear, ThreeD };

constexpr int kFrequencyWidth = 8;
constexpr int kWidthOfValues = 8;

class PatternCommand {
  public:
    PatternCommand(ArgelonProgram& program, PatternKind kind)
        : program_(program), tk_(program.toolkit()), st_(program.state()), kind_(kind) {}

    void run();

  private:
    // The questions, each leading to the next one, back to an earlier one, to
    // the computation or out of the command.
    enum class Step { Frequency, Plane, Count, Environment, Spacing, Heights, Compute, Cancel };

    Step ask(Step step);
    Step ask_frequency();
    Step ask_plane();
    Step ask_count();
    Step ask_environment();
    Step ask_spacing();
    Step ask_heights();
    void compute_and_show();
    void show_progress(int percent);
    void run_linear_plot(GraphView& view, const PatternPlot& plot, const GraphStamp& stamp);

    ArgelonProgram& program_;
    yagi::Toolkit& tk_;
    ArgelonState& st_;
    PatternKind kind_;
    PatternPlane plane_ = PatternPlane::E;
};

void PatternCommand::run() {
    if (kind_ == PatternKind::ThreeD && !is_ega_vga(st_.display.graphicsMode)) {
        return;
    }
    if (!program_.graphics_ready()) {
        return;
    }
    st_.help_context = Help::Plots;
    st_.stack = StackSettings{};
    set_up_band(st_.geometry, st_.band);
    plane_ = kind_ == PatternKind::ThreeD ? PatternPlane::ThreeD : PatternPlane::E;
    Step step = Step::Frequency;
    while (step != Step::Compute && step != Step::Cancel) {
        step = ask(step);
    }
    if (step == Step::Compute) {
        compute_and_show();
    }
}

PatternCommand::Step PatternCommand::ask(Step step) {
    switch (step) {
        case Step::Frequency:
            return ask_frequency();
        case Step::Plane:
            return ask_plane();
        case Step::Count:
            return ask_count();
        case Step::Environment:
            return ask_environment();
        case Step::Spacing:
            return ask_spacing();
        case Step::Heights:
            return ask_heights();
        case Step::Compute:
        case Step::Cancel:
            break;
    }
    return step;
}

PatternCommand::Step PatternCommand::ask_frequency() {
    const Step next = kind_ == PatternKind::ThreeD ? Step::Count : Step::Plane;
    for (;;) {
        const double old = st_.band.frequency;
        const std::string def = yagi::numtext(old);
        const yagi::FieldResult a =
            program_.prompt_box("Frequency (mHz) ", kFrequencyWidth, yagi::kNumberChars, def);
        if (a.escaped()) {
            return Step::Cancel;
        }
        const bool kept = a.end == yagi::FieldEnd::Enter || (a.typed() && a.text == def);
        const double f = kept ? old : yagi::value(a.text);
        // No analysis runs at zero or negative frequencies.
        if (f > 0.0) {
            st_.band.frequency = f;
            return next;
        }
        yagi::error_beep(tk_);
    }
}

PatternCommand::Step PatternCommand::ask_plane() {
    const int answer = tk_.alert_box(yagi::AlertStyle::Centred, "Radiation Pattern", 12, 18, 14, 63,
                                     "E-PLANE", "H-PLANE", "");
    if (answer != 1 && answer != 2) {
        return Step::Cancel;
    }
    plane_ = answer == 1 ? PatternPlane::E : PatternPlane::H;
    st_.plot_plane = answer - 1;
    return Step::Count;
}

PatternCommand::Step PatternCommand::ask_count() {
    for (;;) {
        const yagi::FieldResult a =
            program_.prompt_box("Number of Yagis (1-8)", 1, yagi::kNumberChars, "");
        if (a.escaped()) {
            return Step::Frequency;
        }
        const double n = a.end == yagi::FieldEnd::Enter ? 1.0 : yagi::value(a.text);
        // A count outside 1 to 8 is asked again rather than left to fail in the
        // computation.
        if (n >= 1.0 && n <= kMaxStackedYagis && n == static_cast<int>(n)) {
            st_.stack.count = static_cast<int>(n);
            break;
        }
        yagi::error_beep(tk_);
    }
    if (plane_ == PatternPlane::E) {
        st_.stack.ground = false;
        return st_.stack.count == 1 ? Step::Compute : Step::Spacing;
    }
    return Step::Environment;
}

PatternCommand::Step PatternCommand::ask_environment() {
    const int answer = tk_.alert_box(yagi::AlertStyle::Centred, "Enviornment", 12, 18, 14, 63,
                                     "FREE SPACE", "GROUND PLANE", "");
    if (answer == 1) {
        st_.stack.ground = false;
        if (st_.stack.count == 1) {
            st_.stack.heights = {};
            return Step::Compute;
        }
        return Step::Spacing;
    }
    if (answer == 2) {
        st_.stack.ground = true;
        return Step::Heights;
    }
    return Step::Cancel;
}

PatternCommand::Step PatternCommand::ask_spacing() {
    for (;;) {
        const yagi::FieldResult a = program_.prompt_box("Enter spacing between Yagis (W/L) ",
                                                        kWidthOfValues, yagi::kNumberChars, "");
        if (a.escaped()) {
            // The E-plane never asks for the environment: back to the count.
            return plane_ == PatternPlane::E ? Step::Count : Step::Environment;
        }
        const double s = yagi::value(a.text);
        if (s != 0.0) {
            st_.stack.spacing = s;
            return Step::Compute;
        }
    }
}

PatternCommand::Step PatternCommand::ask_heights() {
    const int n = st_.stack.count;
    for (int s = 1; s <= n;) {
        const std::string prompt =
            n == 1 ? std::string("Height in W/L ") : "Height in W/L Yagi #" + std::to_string(s);
        const yagi::FieldResult a =
            program_.prompt_box(prompt, kWidthOfValues, yagi::kNumberChars, "");
        if (a.escaped()) {
            st_.stack.heights = {};
            return Step::Frequency;
        }
        const double h = yagi::value(a.text);
        if (h == 0.0) {
            yagi::error_beep(tk_);
            continue;
        }
        st_.stack.heights[static_cast<std::size_t>(s)] = h;
        ++s;
    }
    return Step::Compute;
}

void PatternCommand::show_progress(int percent) {
    tk_.color(0, yagi::kWorkFore);
    tk_.print_at(25, 37, yagi::format_mask("##", percent));
    program_.normal_colours();
    tk_.terminal().present();
}

void PatternCommand::compute_and_show() {
    yagi::status_cue(tk_, yagi::Cue::Working);
    PatternFillHooks hooks;
    if (kind_ == PatternKind::ThreeD) {
        tk_.color(0, yagi::kWorkFore);
        tk_.print_at(25, 24, " Calculation  1% complete ");
        program_.normal_colours();
        hooks.progress = [this](int percent) { show_progress(percent); };
    }
    tk_.terminal().present();
    st_.single_analysis_frequency = st_.band.frequency;
    auto plot = std::make_unique<PatternPlot>();
    compute_pattern_plot(st_.geometry, st_.band.frequency, plane_, st_.stack, st_.workspace, *plot,
                         hooks);
    plot->file_name = st_.design.file_name;
    program_.graph_pause();
    const GraphStamp stamp = graph_stamp(tk_.terminal().clock());
    const std::string_view name = kind_ == PatternKind::Polar    ? plot_names::kPolar
                                  : kind_ == PatternKind::Linear ? plot_names::kLinear
                                                                 : plot_names::kThreeD;
    const std::unique_ptr<GraphView> view = program_.open_graph(name);
    if (kind_ == PatternKind::Linear) {
        run_linear_plot(*view, *plot, stamp);
        return;
    }
    draw_polar_plot(view->screen(), *plot, stamp);
    view->show();
    view->wait();
}

// S and Z change the picture; any other key or the left mouse button leaves.
void PatternCommand::run_linear_plot(GraphView& view, const PatternPlot& plot,
                                     const GraphStamp& stamp) {
    LinearPlotState state;
    draw_linear_plot(view.screen(), plot, stamp, state);
    view.show();
    for (;;) {
        const std::optional<yagi::Key> key = view.read_key();
        if (!key) {
            return;
        }
        const char c = key->extended() || key->ch > 127 ? '\0' : static_cast<char>(key->ch);
        if (!linear_plot_key(view.screen(), plot, stamp, state, c)) {
            return;
        }
        view.show();
    }
}

}  // namespace

void ArgelonProgram::polar_plot() {
    PatternCommand(*this, PatternKind::Polar).run();
}

void ArgelonProgram::linear_plot() {
    PatternCommand(*this, PatternKind::Linear).run();
}

void ArgelonProgram::three_d_plot() {
    PatternCommand(*this, PatternKind::ThreeD).run();
}

}  // namespace argelon
