// argelon optimize FILE.INP --band F1:F2 ...: many element lengths and
// positions optimised at once for gain, F/B and VSWR across a band. Ctrl+C
// stops the search and keeps the best design found so far (exit status 130).
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "argelon/cli/batch_design.h"
#include "argelon/cli/command_line.h"
#include "argelon/cli/interrupt_flag.h"
#include "argelon/design/version.h"
#include "argelon/optimizer/optimizer.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

using Json = nlohmann::ordered_json;

// The exit status of a run stopped by Ctrl+C (128 + SIGINT).
constexpr int kInterruptedStatus = 130;
// Points of the table of the best design across the band.
constexpr int kTablePoints = 21;
// The progress line is redrawn after this many evaluations.
constexpr int kProgressEvery = 50;
constexpr int kProgressBarWidth = 30;
// The band points of one candidate are analysed side by side from this many
// elements on; a shorter design analyses faster than threads hand work over.
constexpr int kParallelFromElements = 24;

struct OptimizeOptions {
    std::string file;
    std::string band;
    int points = 3;
    std::string goal = "gain=1,fb=0.1,vswr=1";
    std::optional<double> target_r;
    std::string vary = "all";
    bool keep_boom = false;
    double bounds = 10.0;
    unsigned seed = 1;
    int max_evaluations = 20000;
    std::string aggregate = "worst";
    bool json = false;
    std::string output;
};

double parse_number(const std::string& text, const std::string& what) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) {
        throw UsageError(what);
    }
    return v;
}

BandSpec band_of(const OptimizeOptions& opt) {
    const std::string usage = "--band takes the lower and upper frequency as F1:F2 (MHz)";
    const std::size_t colon = opt.band.find(':');
    if (colon == std::string::npos) {
        throw UsageError(usage);
    }
    BandSpec band;
    band.low = parse_number(opt.band.substr(0, colon), usage);
    band.high = parse_number(opt.band.substr(colon + 1), usage);
    if (!(band.low > 0.0) || !(band.high > band.low)) {
        throw UsageError("--band needs 0 < F1 < F2");
    }
    band.points = opt.points;
    if (opt.target_r) {
        require_positive(*opt.target_r, "--target-r");
        band.target_r = opt.target_r;
    }
    return band;
}

double& weight_of(Goal& goal, const std::string& key, const std::string& usage) {
    if (key == "gain") {
        return goal.gain;
    }
    if (key == "fb") {
        return goal.fb;
    }
    if (key == "vswr") {
        return goal.vswr;
    }
    throw UsageError(usage);
}

// "gain=1,fb=0.1,vswr=1": a weight of 0 for a figure not named.
Goal goal_of(const std::string& text) {
    const std::string usage = "--goal takes weights such as gain=1,fb=0.1,vswr=1";
    Goal goal{0.0, 0.0, 0.0};
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) {
            throw UsageError(usage);
        }
        const std::string key = item.substr(0, eq);
        const double w = parse_number(item.substr(eq + 1), usage);
        if (!(w >= 0.0)) {
            throw UsageError("--goal weights are 0 or more");
        }
        weight_of(goal, key, usage) = w;
        start = comma + 1;
    }
    if (goal.gain == 0.0 && goal.fb == 0.0 && goal.vswr == 0.0) {
        throw UsageError("--goal needs a weight above 0");
    }
    return goal;
}

OptimizeRequest request_of(const OptimizeOptions& opt, const yagi::DesignRecord& design) {
    OptimizeRequest r;
    r.band = band_of(opt);
    r.goal = goal_of(opt.goal);
    try {
        r.vary = parse_vary(opt.vary, design.n, opt.keep_boom);
    } catch (const VaryError& e) {
        throw UsageError(e.what());
    }
    r.bounds = opt.bounds / 100.0;
    r.aggregate = opt.aggregate == "mean" ? Aggregate::Mean : Aggregate::Worst;
    r.seed = opt.seed;
    r.max_evaluations = opt.max_evaluations;
    return r;
}

// ---- progress on a terminal

class ProgressLine {
  public:
    explicit ProgressLine(int total) : total_(total), shown_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine() {
        if (shown_ && drawn_) {
            std::cerr << "\n";
        }
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void update(int evaluations, bool found, double best) {
        if (!shown_ || (evaluations % kProgressEvery != 0 && evaluations != total_)) {
            return;
        }
        const int filled = static_cast<int>(static_cast<long long>(kProgressBarWidth) *
                                            evaluations / std::max(total_, 1));
        std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                  << std::string(static_cast<std::size_t>(kProgressBarWidth - filled), '.') << "] "
                  << evaluations << "/" << total_ << " evaluations, best objective"
                  << (found ? yagi::format_mask("####.###", best) : std::string(" none"))
                  << std::flush;
        drawn_ = true;
    }

  private:
    int total_;
    bool shown_;
    bool drawn_ = false;
};

// ---- output

struct Outcome {
    const yagi::DesignRecord& start;
    const OptimizeRequest& request;
    const OptimizeResult& result;
    std::vector<BandPoint> table;  // the best design at 21 points
};

Json point_json(const BandPoint& p) {
    return {{"frequency", p.frequency},
            {"gain_dbi", p.gain_dbi},
            {"fb_db", p.fb_db},
            {"r", p.r},
            {"x", p.x},
            {"vswr", p.vswr}};
}

Json points_json(const std::vector<BandPoint>& points) {
    Json list = Json::array();
    for (const BandPoint& p : points) {
        list.push_back(point_json(p));
    }
    return list;
}

struct Change {
    VariableRef ref;
    double from;
    double to;
};

std::vector<Change> changes_of(const OptimizeResult& r) {
    std::vector<Change> changes;
    for (std::size_t i = 0; i < r.variables.size(); ++i) {
        if (r.best_values[i] != r.variables[i].start) {
            changes.push_back({r.variables[i].ref, r.variables[i].start, r.best_values[i]});
        }
    }
    return changes;
}

std::string dimension_word(VariedDimension d) {
    return d == VariedDimension::Length ? "length" : "position";
}

Json outcome_json(const Outcome& o) {
    Json changed = Json::array();
    for (const Change& c : changes_of(o.result)) {
        changed.push_back({{"element", c.ref.element},
                           {"dimension", dimension_word(c.ref.dimension)},
                           {"from", c.from},
                           {"to", c.to}});
    }
    return {{"objective", o.result.best_objective},
            {"evaluations", o.result.evaluations},
            {"stopped_early", o.result.stopped_early},
            {"start", points_json(o.result.start_points)},
            {"best", points_json(o.result.best_points)},
            {"band", points_json(o.table)},
            {"changed", changed}};
}

constexpr const char* kFiguresMask = "####.##  ####.##  ####.##";

// A weight as typed back: its number text without the blank of its sign.
std::string weight_text(double w) {
    std::string t = yagi::numtext(w);
    return t.front() == ' ' ? t.substr(1) : t;
}

std::string heading_text(const Outcome& o) {
    const BandSpec& b = o.request.band;
    const Goal& g = o.request.goal;
    std::string out = "OPTIMIZED " + o.start.file_name + " FROM" +
                      yagi::format_mask("####.###", b.low) + " TO" +
                      yagi::format_mask("####.###", b.high) + " mHz AT " +
                      std::to_string(static_cast<int>(o.result.start_points.size())) + " POINTS, " +
                      (o.request.aggregate == Aggregate::Worst ? "WORST" : "MEAN") + " VALUES\n";
    out += "GOAL: GAIN x" + weight_text(g.gain) + ", F/B x" + weight_text(g.fb) + ", VSWR x" +
           weight_text(g.vswr) + "; VSWR " +
           (b.target_r ? "AGAINST" + yagi::format_mask("#####.#", *b.target_r) + " OHMS"
                       : "MATCHED AT" + yagi::format_mask("####.###", band_centre(b)) + " mHz") +
           "\n";
    out += "OBJECTIVE: START" + yagi::format_mask("#####.###", o.result.start_objective) +
           (o.result.start_sound ? "" : " (REFUSED)") + ", BEST" +
           yagi::format_mask("#####.###", o.result.best_objective) + " AFTER " +
           std::to_string(o.result.evaluations) + " EVALUATIONS" +
           (o.result.stopped_early ? ", STOPPED EARLY" : "") + "\n";
    return out;
}

std::string comparison_text(const Outcome& o) {
    std::string out = "\n            ------- START DESIGN -------   -------- BEST DESIGN -------\n";
    out += "FREQ (mHz)  GAIN (dBi) F/B (dB)    VSWR   GAIN (dBi) F/B (dB)    VSWR\n";
    for (std::size_t i = 0; i < o.result.start_points.size(); ++i) {
        const BandPoint& s = o.result.start_points[i];
        const BandPoint& b = o.result.best_points[i];
        out += yagi::format_mask("######.###", s.frequency) + "   " +
               yagi::format_mask(kFiguresMask, {s.gain_dbi, s.fb_db, s.vswr}) + "    " +
               yagi::format_mask(kFiguresMask, {b.gain_dbi, b.fb_db, b.vswr}) + "\n";
    }
    return out;
}

std::string changes_text(const Outcome& o) {
    const std::vector<Change> changes = changes_of(o.result);
    std::string out = "\nCHANGED DIMENSIONS (" + std::string(o.start.units->length_label) + ")\n";
    if (changes.empty()) {
        return out + "none\n";
    }
    for (const Change& c : changes) {
        std::string name = yagi::element_name(o.start, c.ref.element);
        name.resize(std::max<std::size_t>(name.size(), 14), ' ');
        std::string dimension = dimension_word(c.ref.dimension);
        dimension.resize(9, ' ');
        out += name + dimension + yagi::format_mask("#####.#####", c.from) + " ->" +
               yagi::format_mask("#####.#####", c.to) + "\n";
    }
    return out;
}

std::string table_text(const Outcome& o) {
    std::string out = "\nBEST DESIGN ACROSS THE BAND\n";
    out += "FREQ (mHz)  GAIN (dBi) F/B (dB)        R        X    VSWR\n";
    for (const BandPoint& p : o.table) {
        out += yagi::format_mask("######.###", p.frequency) + "   " +
               yagi::format_mask("####.##  ####.##", {p.gain_dbi, p.fb_db}) +
               yagi::format_mask("######.## ######.##", {p.r, p.x}) +
               yagi::format_mask("#####.##", p.vswr) + "\n";
    }
    return out;
}

int report(const Outcome& o, const OptimizeOptions& opt) {
    if (opt.json) {
        std::cout << outcome_json(o).dump() << "\n";
    } else {
        std::cout << heading_text(o) << comparison_text(o) << changes_text(o) << table_text(o);
    }
    if (!opt.output.empty()) {
        const yagi::SystemClock clock;
        yagi::write_design(o.result.best, opt.output, kFileIdentification, clock.date_text());
    }
    return o.result.stopped_early ? kInterruptedStatus : 0;
}

int run_optimize(const OptimizeOptions& opt) {
    const LoadedDesign design = load_design(opt.file);
    const OptimizeRequest request = request_of(opt, design.record);
    AnalysisPool pool(design.record.n >= kParallelFromElements ? 0 : 1);
    const InterruptFlag interrupt;
    OptimizeResult result;
    {
        ProgressLine progress(request.max_evaluations);
        OptimizeHooks hooks;
        hooks.stop_requested = [&interrupt] { return interrupt.raised(); };
        hooks.progress = [&progress](int n, bool found, double best) {
            progress.update(n, found, best);
        };
        result = optimize(design.record, request, pool, hooks);
    }
    if (!result.found) {
        std::cerr << "argelon: no design passed the checks (crossing or touching elements, a "
                     "feed resistance below 5 ohms, or one the engine cannot analyse)\n";
        return result.stopped_early ? kInterruptedStatus : 1;
    }
    BandSpec across = request.band;
    across.points = kTablePoints;
    const Outcome outcome{design.record, request, result,
                          band_figures(yagi::derive_engine_geometry(result.best), across, pool)};
    return report(outcome, opt);
}

}  // namespace

void add_optimize_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<OptimizeOptions>();
    CLI::App* cmd = app.add_subcommand(
        "optimize", "Optimise many element lengths and positions at once across a band");
    cmd->add_option("file", opt->file, "Design file (.INP)")->required();
    cmd->add_option("--band", opt->band, "Lower and upper frequency F1:F2 (MHz)")->required();
    cmd->add_option("--points", opt->points, "Frequencies across the band, edges included")
        ->check(CLI::Range(1, kTablePoints))
        ->capture_default_str();
    cmd->add_option("--goal", opt->goal, "Weights of gain, F/B and VSWR; a figure not named is 0")
        ->capture_default_str();
    cmd->add_option("--target-r", opt->target_r,
                    "VSWR against this resistance (ohms) instead of ARGELON's match");
    cmd->add_option("--vary", opt->vary, "lengths, positions, all or a list such as L3,L4,P5")
        ->capture_default_str();
    cmd->add_flag("--keep-boom", opt->keep_boom, "Keep the last element's position");
    cmd->add_option("--bounds", opt->bounds, "Per cent each dimension may move either way")
        ->check(CLI::Range(0.001, 90.0))
        ->capture_default_str();
    cmd->add_option("--seed", opt->seed, "Seed of the global search")->capture_default_str();
    cmd->add_option("--max-evaluations", opt->max_evaluations, "Designs evaluated at most")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    cmd->add_option("--aggregate", opt->aggregate, "worst or mean value over the band")
        ->check(CLI::IsMember({"worst", "mean"}))
        ->capture_default_str();
    cmd->add_flag("--json", opt->json, "Print the figures as JSON");
    file_to_write(
        cmd->add_option("-o,--output", opt->output, "Write the best design as Save writes it"));
    cmd->callback([opt, &action] { action = [opt] { return run_optimize(*opt); }; });
}

}  // namespace argelon
