// The plot subcommand: any of ARGELON's pictures as a PNG file, drawn exactly as
// the graph screen draws it in the chosen graphics mode.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <string>

#include "argelon/cli/analysis_options.h"
#include "argelon/cli/command_line.h"
#include "argelon/engine/band_setup.h"
#include "argelon/graphics/antenna_drawing.h"
#include "argelon/graphics/linear_plot.h"
#include "argelon/graphics/polar_plot.h"
#include "argelon/graphics/results_graph.h"
#include "argelon/graphics/smith_chart.h"
#include "platform/graphics/png_writer.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

enum class PlotKind { Polar, ThreeD, Linear, Smith, SmithNormalized, Graph, Antenna };

const std::map<std::string, PlotKind>& plot_kinds() {
    static const std::map<std::string, PlotKind> kKinds{
        {"polar", PlotKind::Polar},
        {"3d", PlotKind::ThreeD},
        {"linear", PlotKind::Linear},
        {"smith", PlotKind::Smith},
        {"smith-normalized", PlotKind::SmithNormalized},
        {"graph", PlotKind::Graph},
        {"antenna", PlotKind::Antenna}};
    return kKinds;
}

bool is_pattern_kind(PlotKind kind) {
    return kind == PlotKind::Polar || kind == PlotKind::ThreeD || kind == PlotKind::Linear;
}

bool is_sweep_kind(PlotKind kind) {
    return kind == PlotKind::Smith || kind == PlotKind::SmithNormalized || kind == PlotKind::Graph;
}

struct PlotOptions {
    std::string kind_name;
    std::string file;
    PatternOptions pattern;
    SweepOptions sweep;
    std::string png;
    int mode = 12;
    PatternOptionHandles pattern_options{};
    SweepOptionHandles sweep_options{};
};

bool given(const CLI::Option* option) {
    return option->count() > 0;
}

// Options of the other plot kinds are refused, as are missing ones.
void check_options(const PlotOptions& opt, PlotKind kind) {
    const PatternOptionHandles& p = opt.pattern_options;
    const SweepOptionHandles& s = opt.sweep_options;
    const std::string plot = "the " + opt.kind_name + " plot";
    const bool pattern = is_pattern_kind(kind);
    for (const CLI::Option* o : {p.plane, p.yagis, p.spacing, p.ground, p.heights}) {
        if (!pattern && given(o)) {
            throw UsageError(o->get_name() + " does not go with " + plot);
        }
    }
    for (const CLI::Option* o : {s.start, s.step, s.steps, s.centre}) {
        if (!is_sweep_kind(kind) && given(o)) {
            throw UsageError(o->get_name() + " does not go with " + plot);
        }
    }
    if (is_sweep_kind(kind) && given(p.frequency)) {
        throw UsageError("--freq does not go with " + plot + ": it takes the sweep's options");
    }
    if (pattern && !given(p.frequency)) {
        throw UsageError(plot + " needs --freq");
    }
    if (is_sweep_kind(kind) && (!given(s.start) || !given(s.step))) {
        throw UsageError(plot + " needs --start and --step");
    }
    if ((kind == PlotKind::Polar || kind == PlotKind::Linear) && opt.pattern.plane != "e" &&
        opt.pattern.plane != "h") {
        throw UsageError(plot + " needs --plane e or h");
    }
    if (kind == PlotKind::ThreeD && given(p.plane) && opt.pattern.plane != "3d") {
        throw UsageError("the 3d plot draws vertical cuts; --plane e or h is for polar or linear");
    }
}

// Where the screen would not offer the plot, the command says why.
void check_offered(const PlotOptions& opt, PlotKind kind) {
    if (kind == PlotKind::ThreeD && opt.mode == 2) {
        throw UsageError("the 3-D plot needs graphics mode 9, 10, 11 or 12, not mode 2");
    }
    const bool sweeps = opt.sweep.step != 0.0;
    if (kind == PlotKind::Graph && (opt.sweep.steps != kMaxSweepSteps || !sweeps)) {
        throw UsageError(
            "the graph of results needs a full sweep of 21 steps (--steps 21 and a --step "
            "other than 0)");
    }
    if ((kind == PlotKind::Smith || kind == PlotKind::SmithNormalized) &&
        (opt.sweep.steps < 2 || !sweeps)) {
        throw UsageError(
            "the Smith chart needs a sweep of at least two steps (a --step other than 0) with a "
            "VSWR centre");
    }
}

GraphStamp system_stamp() {
    const yagi::SystemClock clock;
    return GraphStamp{clock.date_text(), clock.time_text()};
}

void draw_pattern(GraphScreen& screen, const PlotOptions& opt, PlotKind kind) {
    PatternOptions pattern = opt.pattern;
    pattern.file = opt.file;
    if (kind == PlotKind::ThreeD) {
        pattern.plane = "3d";
    }
    require_positive(pattern.frequency, "--freq");
    const StackSettings stack = stack_settings(pattern);
    const LoadedDesign design = load_design(pattern.file);
    auto work = std::make_unique<AnalysisWorkspace>();
    auto plot = std::make_unique<PatternPlot>();
    compute_pattern_plot(design.geometry, pattern.frequency, plane_of(pattern.plane), stack, *work,
                         *plot);
    plot->file_name = design.record.file_name;
    if (kind == PlotKind::Linear) {
        LinearPlotState state;
        draw_linear_plot(screen, *plot, system_stamp(), state);
    } else {
        draw_polar_plot(screen, *plot, system_stamp());
    }
}

// Returns false after reporting a centre frequency that is not listed.
bool draw_sweep_plot(GraphScreen& screen, const PlotOptions& opt, PlotKind kind) {
    SweepOptions sweep = opt.sweep;
    sweep.file = opt.file;
    const std::optional<SweepRun> run = run_sweep_and_vswr(sweep);
    if (!run) {
        return false;
    }
    if (kind == PlotKind::Graph) {
        draw_results_graph(screen, run->results, run->design.record.file_name);
        return true;
    }
    SmithChartInput input;
    input.sweep = run->sweep;
    input.centre_index = run->vswr->centre_index;
    input.normalized_radiation_resistance = run->vswr->normalized_radiation_resistance;
    input.kind = kind == PlotKind::Smith ? SmithKind::Plain : SmithKind::Normalized;
    input.file_name = run->design.record.file_name;
    draw_smith_chart(screen, input, system_stamp());
    return true;
}

void draw_antenna_plot(GraphScreen& screen, const PlotOptions& opt) {
    const bool asked = given(opt.pattern_options.frequency);
    if (asked) {
        require_positive(opt.pattern.frequency, "--freq");
    }
    const LoadedDesign design = load_design(opt.file);
    BandSetup band;
    set_up_band(design.geometry, band);
    AntennaDrawingInput input;
    input.geometry = design.geometry;
    input.units_code = design.record.units_code;
    input.file_name = design.record.file_name;
    input.band_centre = band.centre;
    input.frequency = asked ? opt.pattern.frequency : band.frequency;
    draw_antenna(screen, input);
}

int run_plot(const PlotOptions& opt) {
    const PlotKind kind = plot_kinds().at(opt.kind_name);
    check_options(opt, kind);
    check_offered(opt, kind);
    refuse_replacing_design(opt.png, opt.file, "-o");
    const yagi::TextFonts fonts = yagi::load_text_fonts();
    yagi::Canvas canvas(opt.mode);
    GraphScreen screen(canvas, fonts);
    if (is_pattern_kind(kind)) {
        draw_pattern(screen, opt, kind);
    } else if (is_sweep_kind(kind)) {
        if (!draw_sweep_plot(screen, opt, kind)) {
            return 1;
        }
    } else {
        draw_antenna_plot(screen, opt);
    }
    yagi::write_png(canvas, opt.png);
    return 0;
}

}  // namespace

void add_plot_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<PlotOptions>();
    CLI::App* cmd = app.add_subcommand(
        "plot", "Draw a plot as the graph screen does and save it as a PNG picture");
    std::vector<std::string> kinds;
    for (const auto& [name, kind] : plot_kinds()) {
        kinds.push_back(name);
    }
    cmd->add_option("kind", opt->kind_name,
                    "polar, 3d, linear, smith, smith-normalized, graph or antenna")
        ->required()
        ->check(CLI::IsMember(kinds));
    add_design_file_option(cmd, opt->file);
    opt->pattern_options = add_pattern_options(cmd, opt->pattern, false);
    opt->pattern_options.frequency->description(
        "Analysis frequency (MHz); for antenna, default the band set-up's");
    opt->sweep_options = add_sweep_options(cmd, opt->sweep, false);
    file_to_write(cmd->add_option("-o,--png", opt->png, "PNG file to write"))->required();
    cmd->add_option("--mode", opt->mode, "Graphics mode: 2, 9, 10, 11 or 12")
        ->check(CLI::IsMember({2, 9, 10, 11, 12}))
        ->capture_default_str();
    cmd->callback([opt, &action] { action = [opt] { return run_plot(*opt); }; });
}

}  // namespace argelon
