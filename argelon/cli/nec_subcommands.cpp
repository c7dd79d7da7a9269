// The NEC-2 cross-check: `nec` writes the design as a NEC-2 deck, `compare` runs
// the sweep here and in nec2c on the same geometry and lists both side by side.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "argelon/cli/batch_design.h"
#include "argelon/cli/command_line.h"
#include "argelon/engine/sweep.h"
#include "argelon/nec/nec_deck.h"
#include "argelon/nec/nec_output.h"
#include "argelon/nec/nec_runner.h"
#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"

namespace argelon {

namespace {

using Json = nlohmann::ordered_json;

NecSweep nec_sweep(const SweepRangeOptions& range, int segments_per_half_wave) {
    return NecSweep{range.start, range.step, range.steps, segments_per_half_wave};
}

// ---- nec

struct NecOptions {
    SweepRangeOptions range;
    int segments_per_half_wave = kDefaultSegmentsPerHalfWave;
    std::string output;
};

int run_nec_export(const NecOptions& opt) {
    require_positive(opt.range.start, "--start");
    refuse_replacing_design(opt.output, opt.range.file, "-o");
    const LoadedDesign design = load_design(opt.range.file);
    const std::string deck =
        nec_deck(design.record, nec_sweep(opt.range, opt.segments_per_half_wave));
    yagi::write_file_atomically(opt.output, deck);
    return 0;
}

// ---- compare

// One step as both methods see it.
struct Figures {
    double r = 0.0;
    double x = 0.0;
    double gain_dbi = 0.0;
    double fb_db = 0.0;
};

struct ComparedStep {
    double frequency = 0.0;
    Figures ours;
    Figures nec;
};

std::vector<ComparedStep> compare_steps(const LoadedDesign& design, const SweepRangeOptions& opt) {
    const std::string deck = nec_deck(design.record, nec_sweep(opt, kDefaultSegmentsPerHalfWave));
    auto work = std::make_unique<AnalysisWorkspace>();
    SweepTable sweep;
    ResultTable results;
    run_sweep(design.geometry, SweepRequest{opt.start, opt.step, opt.steps}, *work, sweep, results);
    const NecOutput nec = parse_nec_output(run_nec(deck));
    if (nec.steps.size() != static_cast<std::size_t>(sweep.n)) {
        throw NecOutputError("nec2c computed " + std::to_string(nec.steps.size()) + " of " +
                             std::to_string(sweep.n) + " frequencies");
    }
    std::vector<ComparedStep> steps;
    for (int i = 1; i <= sweep.n; ++i) {
        const SweepRow& s = sweep.row(i);
        const ResultRow& r = results.row(i);
        const NecStep& n = nec.steps[static_cast<std::size_t>(i - 1)];
        steps.push_back({s.frequency,
                         {s.feed_r, s.feed_x, r.gain_dbi, r.fb_db},
                         {n.r, n.x, n.gain_dbi, n.fb_db}});
    }
    return steps;
}

Json figures_json(const Figures& f) {
    return {{"r", f.r}, {"x", f.x}, {"gain_dbi", f.gain_dbi}, {"fb_db", f.fb_db}};
}

constexpr const char* kFiguresMask = "#####.## #####.## ###.## ###.##";

std::string group_title(const std::string& title) {
    constexpr std::size_t kWidth = 31;  // the width of kFiguresMask
    const std::size_t dashes = kWidth - title.size() - 2;
    return std::string(dashes / 2, '-') + " " + title + " " + std::string(dashes - dashes / 2, '-');
}

std::string comparison_table(const std::vector<ComparedStep>& steps) {
    const std::string columns = "       R        X   GAIN    F/B";
    std::string out = std::string(12, ' ') + group_title("ARGELON") + "  " + group_title("NEC-2") +
                      "  " + group_title("ARGELON - NEC-2") + "\n";
    out += "FREQ (mHz)  " + columns + "  " + columns + "  " + columns + "\n";
    for (const ComparedStep& s : steps) {
        const Figures& a = s.ours;
        const Figures& b = s.nec;
        out += yagi::format_mask("######.###", s.frequency) + "  " +
               yagi::format_mask(kFiguresMask, {a.r, a.x, a.gain_dbi, a.fb_db}) + "  " +
               yagi::format_mask(kFiguresMask, {b.r, b.x, b.gain_dbi, b.fb_db}) + "  " +
               yagi::format_mask(kFiguresMask, {a.r - b.r, a.x - b.x, a.gain_dbi - b.gain_dbi,
                                                a.fb_db - b.fb_db}) +
               "\n";
    }
    out += "R and X in ohms, GAIN in dBi, F/B in dB.\n";
    return out;
}

int run_compare(const SweepRangeOptions& opt, bool json) {
    require_positive(opt.start, "--start");
    const LoadedDesign design = load_design(opt.file);
    const std::vector<ComparedStep> steps = compare_steps(design, opt);
    if (!json) {
        std::cout << comparison_table(steps);
        return 0;
    }
    Json list = Json::array();
    for (const ComparedStep& s : steps) {
        list.push_back({{"frequency", s.frequency},
                        {"ours", figures_json(s.ours)},
                        {"nec", figures_json(s.nec)}});
    }
    std::cout << Json{{"steps", list}}.dump() << "\n";
    return 0;
}

}  // namespace

void add_nec_commands(CLI::App& app, BatchAction& action) {
    {
        auto opt = std::make_shared<NecOptions>();
        CLI::App* cmd = app.add_subcommand(
            "nec", "Write the design as a NEC-2 deck for a method-of-moments program");
        add_sweep_range_options(cmd, opt->range);
        cmd->add_option("--segments-per-halfwave", opt->segments_per_half_wave,
                        "Segments per half wavelength at the highest frequency")
            ->check(CLI::Range(kMinSegmentsPerHalfWave, kMaxSegmentsPerHalfWave))
            ->capture_default_str();
        file_to_write(cmd->add_option("-o,--output", opt->output, "NEC-2 deck to write (.nec)"))
            ->required();
        cmd->callback([opt, &action] { action = [opt] { return run_nec_export(*opt); }; });
    }
    {
        auto opt = std::make_shared<SweepRangeOptions>();
        auto json = std::make_shared<bool>(false);
        CLI::App* cmd = app.add_subcommand(
            "compare", "Run the sweep here and in nec2c (NEC-2) and list both side by side");
        add_sweep_range_options(cmd, *opt);
        cmd->add_flag("--json", *json, "Print the results as JSON");
        cmd->callback(
            [opt, json, &action] { action = [opt, json] { return run_compare(*opt, *json); }; });
    }
}

}  // namespace argelon
