// The analysis subcommands: analyze, sweep, pattern and report. They read a
// design file and run the same engine as the screens.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "argelon/cli/batch_design.h"
#include "argelon/cli/command_line.h"
#include "argelon/engine/analysis.h"
#include "argelon/engine/impedance_text.h"
#include "argelon/engine/pattern_grid.h"
#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "argelon/report/report.h"
#include "argelon/report/sweep_layout.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

using Json = nlohmann::ordered_json;

// The plot adds this to the asked frequency before it analyses.
constexpr double kPlotFrequencyOffset = 0.0000001;

// The sweep as its screen shows it: heading on row 2, one row per step, the VSWR
// column and the normalized radiation resistance line when the VSWR is shown.
std::string sweep_listing(const SweepTable& sweep, const ResultTable& results,
                          const std::optional<VswrSummary>& vswr) {
    std::string out = cells_line(sweep_heading(vswr.has_value())) + "\n";
    for (int i = 1; i <= sweep.n; ++i) {
        std::vector<SweepCell> cells = sweep_row(sweep, results, i);
        if (vswr) {
            cells.push_back(vswr_cell(results, i));
        }
        out += cells_line(cells) + "\n";
    }
    if (vswr) {
        out += cells_line({{kNormalizedLineColumn, normalized_resistance_line(*vswr)}}) + "\n";
    }
    return out;
}

// ---- analyze

struct AnalyzeOptions {
    std::string file;
    double frequency = 0.0;
    bool json = false;
};

int run_analyze(const AnalyzeOptions& opt) {
    require_positive(opt.frequency, "--freq");
    const LoadedDesign design = load_design(opt.file);
    auto work = std::make_unique<AnalysisWorkspace>();
    const AnalysisResult r = analyse(design.geometry, opt.frequency, *work);
    if (opt.json) {
        Json currents = Json::array();
        for (int e = 1; e <= work->currents.n; ++e) {
            const auto i = static_cast<std::size_t>(e);
            currents.push_back({{"re", work->currents.re[i]}, {"im", work->currents.im[i]}});
        }
        const Json out = {
            {"frequency", r.frequency},       {"feed", {{"r", r.feed.re}, {"x", r.feed.im}}},
            {"gain_dbi", r.forward.gain_dbi}, {"fb_db", r.forward.fb_db},
            {"wave_number", r.wave_number},   {"currents", currents}};
        std::cout << out.dump() << "\n";
        return 0;
    }
    SweepTable sweep;
    ResultTable results;
    sweep.n = results.n = 1;
    sweep.row(1) = SweepRow{r.frequency, r.feed.re, r.feed.im, 0.0, 0.0};
    sweep.impedance_text(1) = impedance_text(r.feed.re, r.feed.im);
    results.row(1) = ResultRow{r.frequency, r.forward.gain_dbi, r.forward.fb_db, 0.0};
    std::cout << sweep_listing(sweep, results, std::nullopt);
    return 0;
}

// ---- sweep and report

struct SweepOptions : SweepRangeOptions {
    std::optional<double> centre;
};

struct SweepRun {
    LoadedDesign design;
    SweepTable sweep;
    ResultTable results;
    std::optional<VswrSummary> vswr;  // none for a single step
};

// Runs the sweep and the VSWR column. Returns nullopt after reporting a centre
// frequency that is not listed.
std::optional<SweepRun> run_sweep_and_vswr(const SweepOptions& opt) {
    require_positive(opt.start, "--start");
    const bool single = opt.steps == 1 || opt.step == 0.0;
    if (single && opt.centre) {
        throw UsageError("--center needs a sweep of more than one step");
    }
    SweepRun run;
    run.design = load_design(opt.file);
    auto work = std::make_unique<AnalysisWorkspace>();
    run_sweep(run.design.geometry, SweepRequest{opt.start, opt.step, opt.steps}, *work, run.sweep,
              run.results);
    if (single) {
        return run;
    }
    int centre = default_centre_index(run.sweep.n);
    if (opt.centre) {
        centre = find_listed_step(run.sweep, *opt.centre);
        if (centre == 0) {
            std::cerr << "argelon: FREQUENCY NOT LISTED\n";
            return std::nullopt;
        }
    }
    run.vswr = compute_vswr(run.sweep, run.results, centre);
    return run;
}

Json sweep_json(const SweepRun& run) {
    Json steps = Json::array();
    for (int i = 1; i <= run.sweep.n; ++i) {
        const SweepRow& s = run.sweep.row(i);
        const ResultRow& r = run.results.row(i);
        Json step = {{"frequency", s.frequency},
                     {"gain_dbi", r.gain_dbi},
                     {"fb_db", r.fb_db},
                     {"r", s.feed_r},
                     {"x", s.feed_x},
                     {"impedance_text", run.sweep.impedance_text(i)}};
        if (run.vswr) {
            step["matched_r"] = s.matched_r;
            step["matched_x"] = s.matched_x;
            step["vswr"] = r.vswr;
        }
        steps.push_back(step);
    }
    Json out = {{"steps", steps}};
    out["center_index"] = run.vswr ? Json(run.vswr->centre_index) : Json(nullptr);
    out["normalized_radiation_resistance"] =
        run.vswr ? Json(run.vswr->normalized_radiation_resistance) : Json(nullptr);
    return out;
}

int run_sweep_command(const SweepOptions& opt, bool json) {
    const std::optional<SweepRun> run = run_sweep_and_vswr(opt);
    if (!run) {
        return 1;
    }
    if (json) {
        std::cout << sweep_json(*run).dump() << "\n";
        return 0;
    }
    // As the screen: with exactly 3 steps the VSWR table shows nothing.
    const bool shown = run->vswr && run->sweep.n != 3;
    std::cout << sweep_listing(run->sweep, run->results,
                               shown ? run->vswr : std::optional<VswrSummary>{});
    return 0;
}

struct ReportOptions {
    SweepOptions sweep;
    std::optional<std::string> header;
    std::string output;
};

int run_report(const ReportOptions& opt) {
    std::optional<std::string> header;
    if (opt.header) {
        header = header_from_text(*opt.header);
        if (!header) {
            throw UsageError(
                "--header takes at most 60 letters, digits and the characters -(){}@#$%^&!_~");
        }
        if (header->empty()) {
            header.reset();
        }
    }
    if (opt.sweep.steps == 1 || opt.sweep.step == 0.0) {
        require_positive(opt.sweep.start, "--start");
        throw UsageError("a sweep of one step has no VSWR, so there is no report");
    }
    const std::optional<SweepRun> run = run_sweep_and_vswr(opt.sweep);
    if (!run) {
        return 1;
    }
    const yagi::SystemClock clock;
    const std::string text = report_text(run->design.record, run->sweep, run->results, *run->vswr,
                                         header, ReportStamp{clock.date_text(), clock.time_text()});
    write_report_file(opt.output, text);
    return 0;
}

// ---- pattern

struct PatternOptions {
    std::string file;
    double frequency = 0.0;
    std::string plane;
    int yagis = 1;
    std::optional<double> spacing;
    bool ground = false;
    std::vector<double> heights;
    bool json = false;
};

PatternPlane plane_of(const std::string& name) {
    if (name == "e") {
        return PatternPlane::E;
    }
    return name == "h" ? PatternPlane::H : PatternPlane::ThreeD;
}

// The plot questions' answers from the options; bad combinations are usage errors.
StackSettings stack_settings(const PatternOptions& opt) {
    StackSettings stack;
    stack.count = opt.yagis;
    if (opt.ground) {
        if (opt.plane == "e") {
            throw UsageError("--ground only with --plane h or 3d: the E-plane is free space");
        }
        if (opt.spacing) {
            throw UsageError("--spacing is for stacks in free space, not over ground");
        }
        if (opt.heights.size() != static_cast<std::size_t>(opt.yagis)) {
            throw UsageError("--ground needs --heights with one height per Yagi");
        }
        stack.ground = true;
        for (std::size_t s = 0; s < opt.heights.size(); ++s) {
            if (opt.heights[s] == 0.0) {
                throw UsageError("a height of 0 wavelengths is not allowed");
            }
            stack.heights[s + 1] = opt.heights[s];
        }
        return stack;
    }
    if (!opt.heights.empty()) {
        throw UsageError("--heights only with --ground");
    }
    if (opt.yagis == 1) {
        if (opt.spacing) {
            throw UsageError("--spacing only with more than one Yagi");
        }
        return stack;
    }
    if (!opt.spacing || *opt.spacing == 0.0) {
        throw UsageError("more than one Yagi in free space needs a --spacing other than 0");
    }
    stack.spacing = *opt.spacing;
    return stack;
}

int run_pattern(const PatternOptions& opt) {
    require_positive(opt.frequency, "--freq");
    const StackSettings stack = stack_settings(opt);
    const PatternPlane plane = plane_of(opt.plane);
    const LoadedDesign design = load_design(opt.file);
    const double frequency = opt.frequency + kPlotFrequencyOffset;
    auto work = std::make_unique<AnalysisWorkspace>();
    compute_currents(design.geometry, frequency, *work);

    Json samples = Json::array();
    std::string listing;
    PatternFillHooks hooks;
    hooks.sample = [&](int u, int s, const PatternSample& x) {
        if (opt.json) {
            samples.push_back({{"u", u}, {"s", s}, {"gain_dbi", x.gain_dbi}, {"fb_db", x.fb_db}});
        } else {
            listing += yagi::format_mask("###  ##  ####.##  ####.##",
                                         {double(u), double(s), x.gain_dbi, x.fb_db}) +
                       "\n";
        }
    };
    auto grid = std::make_unique<PatternGrid>();
    fill_pattern_grid(work->field, stack, plane, *grid, hooks);

    if (opt.json) {
        const Json out = {{"plane", opt.plane},
                          {"frequency", frequency},
                          {"normalising_gain", grid->normalising_gain},
                          {"elevation_of_maximum", grid->elevation_of_maximum},
                          {"samples", samples}};
        std::cout << out.dump() << "\n";
        return 0;
    }
    std::cout << "FREQUENCY " << yagi::format_mask("####.###", frequency) << " mHz  NORMALIZED AT "
              << yagi::format_mask("##.##", grid->normalising_gain) << " dBi  AT ELEVATION "
              << yagi::format_mask("###.#", grid->elevation_of_maximum) << " DEG\n"
              << "  U   S  GAIN (dBi) F/B (dB)\n"
              << listing;
    return 0;
}

void add_sweep_options(CLI::App* cmd, SweepOptions& opt) {
    add_sweep_range_options(cmd, opt);
    cmd->add_option("--center", opt.centre,
                    "Centre VSWR frequency (MHz); a listed step, default step INT((N + 1) / 2)");
}

}  // namespace

void add_analysis_commands(CLI::App& app, BatchAction& action) {
    {
        auto opt = std::make_shared<AnalyzeOptions>();
        CLI::App* cmd = app.add_subcommand(
            "analyze", "Analyse a design at one frequency: feed impedance, gain, F/B, currents");
        cmd->add_option("file", opt->file, "Design file (.INP)")->required();
        cmd->add_option("--freq", opt->frequency, "Analysis frequency (MHz)")->required();
        cmd->add_flag("--json", opt->json, "Print the results as JSON");
        cmd->callback([opt, &action] { action = [opt] { return run_analyze(*opt); }; });
    }
    {
        auto opt = std::make_shared<SweepOptions>();
        auto json = std::make_shared<bool>(false);
        CLI::App* cmd = app.add_subcommand(
            "sweep", "Gain, F/B, feed impedance and VSWR over up to 21 frequencies");
        add_sweep_options(cmd, *opt);
        cmd->add_flag("--json", *json, "Print the results as JSON");
        cmd->callback([opt, json, &action] {
            action = [opt, json] { return run_sweep_command(*opt, *json); };
        });
    }
    {
        auto opt = std::make_shared<PatternOptions>();
        CLI::App* cmd =
            app.add_subcommand("pattern", "Compute the pattern grid of a polar or 3-D plot");
        cmd->add_option("file", opt->file, "Design file (.INP)")->required();
        cmd->add_option("--freq", opt->frequency, "Analysis frequency (MHz)")->required();
        cmd->add_option("--plane", opt->plane, "e (E-plane), h (H-plane) or 3d")
            ->required()
            ->check(CLI::IsMember({"e", "h", "3d"}));
        cmd->add_option("--yagis", opt->yagis, "Number of stacked Yagis, 1 to 8")
            ->check(CLI::Range(1, 8))
            ->capture_default_str();
        cmd->add_option("--spacing", opt->spacing, "Spacing between Yagis in free space (W/L)");
        cmd->add_flag("--ground", opt->ground, "Over a perfect ground plane (h and 3d only)");
        cmd->add_option("--heights", opt->heights, "Height of each Yagi over ground (W/L)")
            ->delimiter(',');
        cmd->add_flag("--json", opt->json, "Print the grid's computed entries as JSON");
        cmd->callback([opt, &action] { action = [opt] { return run_pattern(*opt); }; });
    }
    {
        auto opt = std::make_shared<ReportOptions>();
        CLI::App* cmd = app.add_subcommand(
            "report", "Write the results report of a sweep, as Save Results does");
        add_sweep_options(cmd, opt->sweep);
        cmd->add_option("--header", opt->header, "Header line (at most 60 characters)");
        cmd->add_option("-o,--output", opt->output, "Report file (.DAT)")->required();
        cmd->callback([opt, &action] { action = [opt] { return run_report(*opt); }; });
    }
}

}  // namespace argelon
