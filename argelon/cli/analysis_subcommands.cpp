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

#include "argelon/cli/analysis_options.h"
#include "argelon/cli/command_line.h"
#include "argelon/engine/analysis.h"
#include "argelon/engine/impedance_text.h"
#include "argelon/engine/pattern_grid.h"
#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "argelon/graphics/pattern_plot.h"
#include "argelon/report/report.h"
#include "argelon/report/sweep_export.h"
#include "argelon/report/sweep_layout.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

using Json = nlohmann::ordered_json;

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

// The sweep command's options: the sweep and how its results go out.
struct SweepCommandOptions {
    SweepOptions sweep;
    bool json = false;
    bool csv = false;
    std::string s1p;  // Touchstone file of the feed impedance, when given
    double z0 = kDefaultReferenceOhms;
};

int run_sweep_command(const SweepCommandOptions& command) {
    refuse_replacing_design(command.s1p, command.sweep.file, "--s1p");
    const std::optional<SweepRun> run = run_sweep_and_vswr(command.sweep);
    if (!run) {
        return 1;
    }
    if (!command.s1p.empty()) {
        yagi::write_file_atomically(
            command.s1p, touchstone_text(run->sweep, command.z0, run->design.record.file_name));
    }
    if (command.json) {
        std::cout << sweep_json(*run).dump() << "\n";
        return 0;
    }
    if (command.csv) {
        std::cout << sweep_csv(run->sweep, run->results, run->vswr.has_value());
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
    refuse_replacing_design(opt.output, opt.sweep.file, "-o");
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

// The pattern command's options and --json.
struct PatternCommandOptions {
    PatternOptions pattern;
    bool json = false;
    bool csv = false;
};

int run_pattern(const PatternCommandOptions& command) {
    const PatternOptions& opt = command.pattern;
    const bool json = command.json;
    require_positive(opt.frequency, "--freq");
    const StackSettings stack = stack_settings(opt);
    const PatternPlane plane = plane_of(opt.plane);
    const LoadedDesign design = load_design(opt.file);
    const double frequency = plot_analysis_frequency(opt.frequency);
    auto work = std::make_unique<AnalysisWorkspace>();
    compute_currents(design.geometry, frequency, *work);

    Json samples = Json::array();
    std::string listing;
    PatternFillHooks hooks;
    hooks.sample = [&](int u, int s, const PatternSample& x) {
        if (json) {
            samples.push_back({{"u", u}, {"s", s}, {"gain_dbi", x.gain_dbi}, {"fb_db", x.fb_db}});
        } else {
            listing += yagi::format_mask("###  ##  ####.##  ####.##",
                                         {double(u), double(s), x.gain_dbi, x.fb_db}) +
                       "\n";
        }
    };
    auto grid = std::make_unique<PatternGrid>();
    fill_pattern_grid(work->field, stack, plane, *grid, hooks);

    if (json) {
        const Json out = {{"plane", opt.plane},
                          {"frequency", frequency},
                          {"normalising_gain", grid->normalising_gain},
                          {"elevation_of_maximum", grid->elevation_of_maximum},
                          {"samples", samples}};
        std::cout << out.dump() << "\n";
        return 0;
    }
    if (command.csv) {
        std::cout << pattern_csv(*grid);
        return 0;
    }
    std::cout << "FREQUENCY " << yagi::format_mask("####.###", frequency) << " mHz  NORMALIZED AT "
              << yagi::format_mask("##.##", grid->normalising_gain) << " dBi  AT ELEVATION "
              << yagi::format_mask("###.#", grid->elevation_of_maximum) << " DEG\n"
              << "  U   S  GAIN (dBi) F/B (dB)\n"
              << listing;
    return 0;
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
        auto opt = std::make_shared<SweepCommandOptions>();
        CLI::App* cmd = app.add_subcommand(
            "sweep", "Gain, F/B, feed impedance and VSWR over up to 21 frequencies");
        add_design_file_option(cmd, opt->sweep.file);
        add_sweep_options(cmd, opt->sweep, true);
        CLI::Option* json = cmd->add_flag("--json", opt->json, "Print the results as JSON");
        cmd->add_flag("--csv", opt->csv, "Print the results as CSV with a header")->excludes(json);
        CLI::Option* s1p = file_to_write(cmd->add_option(
            "--s1p", opt->s1p, "Also write the feed impedance as a Touchstone 1-port file (.s1p)"));
        cmd->add_option("--z0", opt->z0, "Reference impedance of the .s1p file (ohms)")
            ->check(CLI::PositiveNumber)
            ->needs(s1p)
            ->capture_default_str();
        cmd->callback([opt, &action] { action = [opt] { return run_sweep_command(*opt); }; });
    }
    {
        auto opt = std::make_shared<PatternCommandOptions>();
        CLI::App* cmd =
            app.add_subcommand("pattern", "Compute the pattern grid of a polar or 3-D plot");
        add_design_file_option(cmd, opt->pattern.file);
        add_pattern_options(cmd, opt->pattern, true);
        CLI::Option* json =
            cmd->add_flag("--json", opt->json, "Print the grid's computed entries as JSON");
        cmd->add_flag("--csv", opt->csv, "Print the pattern grid as CSV: angles and gain (dBi)")
            ->excludes(json);
        cmd->callback([opt, &action] { action = [opt] { return run_pattern(*opt); }; });
    }
    {
        auto opt = std::make_shared<ReportOptions>();
        CLI::App* cmd = app.add_subcommand(
            "report", "Write the results report of a sweep, as Save Results does");
        add_design_file_option(cmd, opt->sweep.file);
        add_sweep_options(cmd, opt->sweep, true);
        cmd->add_option("--header", opt->header, "Header line (at most 60 characters)");
        file_to_write(cmd->add_option("-o,--output", opt->output, "Report file (.DAT)"))
            ->required();
        cmd->callback([opt, &action] { action = [opt] { return run_report(*opt); }; });
    }
}

}  // namespace argelon
