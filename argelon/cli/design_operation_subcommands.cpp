// The design operations in batch: `scale` moves a design to another frequency
// and diameter, `maximize` runs the Maximize menu's hill climb on one element's
// length or position. Both run the same code as the screens.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "argelon/cli/batch_design.h"
#include "argelon/cli/command_line.h"
#include "argelon/design/maximize_run.h"
#include "argelon/design/scaling.h"
#include "argelon/design/version.h"
#include "argelon/report/maximize_layout.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

using Json = nlohmann::ordered_json;

// Writes the design as ARGELON's Save does.
void save_design_file(const yagi::DesignRecord& design, const std::string& path) {
    const yagi::SystemClock clock;
    yagi::write_design(design, path, kFileIdentification, clock.date_text());
}

// ---- scale

struct ScaleOptions {
    std::string file;
    double from = 0.0;
    double to = 0.0;
    double diameter = 0.0;
    std::string spacings;
    std::string output;
};

int run_scale(const ScaleOptions& opt) {
    require_positive(opt.from, "--from");
    require_positive(opt.to, "--to");
    require_positive(opt.diameter, "--diameter");
    LoadedDesign design = load_design(opt.file);
    const ScaleRequest request{opt.from, opt.to, opt.diameter, opt.spacings == "scale"};
    scale_design(design.record, design.record.units->wavelength_constant, request);
    save_design_file(design.record, opt.output);
    return 0;
}

// ---- maximize

struct MaximizeOptions {
    std::string file;
    std::string objective;
    std::string dimension;
    int element = 0;
    double centre = 0.0;
    double lower = 0.0;
    double upper = 0.0;
    int max_steps = 500;
    bool json = false;
    std::string output;
};

// One listed design, as the screen lists it.
struct ListedRow {
    double value = 0.0;
    MaximizeTrial trial;
};

MaximizeRequest maximize_request(const MaximizeOptions& opt) {
    require_positive(opt.centre, "--freq");
    require_positive(opt.lower, "--lower");
    if (opt.lower > opt.centre) {
        throw UsageError("--lower must not be above --freq");
    }
    if (opt.upper < opt.centre) {
        throw UsageError("--upper must not be below --freq");
    }
    MaximizeRequest r;
    r.choice.objective =
        opt.objective == "gain" ? MaximizeObjective::ForwardGain : MaximizeObjective::FrontToBack;
    r.choice.dimension =
        opt.dimension == "length" ? MaximizeDimension::Length : MaximizeDimension::Position;
    r.element = opt.element;
    r.lower = opt.lower;
    r.centre = opt.centre;
    r.upper = opt.upper;
    r.max_designs = opt.max_steps;
    return r;
}

std::string without_blanks_around(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The screen's title, heading, listed rows and summary, then the proposal.
std::string maximize_listing(const yagi::DesignRecord& design, const MaximizeRequest& r,
                             const std::vector<ListedRow>& rows, const MaximizeOutcome& outcome) {
    const std::string title = "Maximizing " +
                              without_blanks_around(yagi::element_name(design, r.element)) +
                              std::string(dimension_text(r.choice.dimension)) + " for" +
                              std::string(objective_text(r.choice.objective)) + " at" +
                              yagi::format_mask("####.###", r.centre) + " mHz";
    std::string out = cells_line({{3, title}, {67, "VSWR at"}}) + "\n";
    out += cells_line(maximize_heading(r.lower, r.centre, r.upper)) + "\n";
    for (const ListedRow& row : rows) {
        out += cells_line(maximize_row(row.value, row.trial.sweep, row.trial.results)) + "\n";
    }
    if (outcome.end != MaximizeEnd::Finished) {
        return out;
    }
    out += "\n" + cells_line(maximize_summary_heading()) + "\n";
    for (int j = 1; j <= 3; ++j) {
        out += cells_line(maximize_summary_row(outcome.latest.sweep, outcome.latest.results, j)) +
               "\n";
    }
    out += "\nProposed dimension " + yagi::format_mask("####.####", outcome.proposal) + "\n";
    return out;
}

Json maximize_json(const std::vector<ListedRow>& rows, const MaximizeOutcome& outcome) {
    Json list = Json::array();
    for (const ListedRow& row : rows) {
        const ResultTable& results = row.trial.results;
        list.push_back({{"value", row.value},
                        {"gain_dbi", results.row(2).gain_dbi},
                        {"fb_db", results.row(2).fb_db},
                        {"impedance_text", row.trial.sweep.impedance_text(2)},
                        {"vswr", {results.row(1).vswr, results.row(2).vswr, results.row(3).vswr}}});
    }
    return {
        {"rows", list},
        {"proposal", outcome.end == MaximizeEnd::Finished ? Json(outcome.proposal) : Json(nullptr)},
        {"evaluations", outcome.evaluations}};
}

int run_maximize(const MaximizeOptions& opt) {
    const MaximizeRequest request = maximize_request(opt);
    LoadedDesign design = load_design(opt.file);
    if (request.element > design.record.n) {
        throw UsageError("--element must be 1 to " + std::to_string(design.record.n) +
                         " for this design");
    }
    if (maximize_refused(request)) {
        std::cerr << "argelon: >>> " << yagi::element_name(design.record, 1)
                  << " Position Unchangeable <<<\n";
        return 1;
    }
    const yagi::DesignRecord initial = design.record;
    std::vector<ListedRow> rows;
    MaximizeHooks hooks;
    hooks.step_done = [&rows](double v, const MaximizeTrial& trial, const ClimbStep& s) {
        if (s.print_row) {
            rows.push_back({v, trial});
        }
    };
    auto work = std::make_unique<AnalysisWorkspace>();
    const MaximizeOutcome outcome = run_maximizer(design.record, request, *work, hooks);
    std::cout << (opt.json ? maximize_json(rows, outcome).dump() + "\n"
                           : maximize_listing(initial, request, rows, outcome));
    if (outcome.end != MaximizeEnd::Finished) {
        std::cerr << "argelon: no maximum found within " << opt.max_steps << " steps\n";
        return 1;
    }
    if (!opt.output.empty()) {
        yagi::DesignRecord accepted = initial;
        maximize_field(accepted, request) = yagi::numtext(outcome.proposal);
        save_design_file(accepted, opt.output);
    }
    return 0;
}

void add_scale_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<ScaleOptions>();
    CLI::App* cmd = app.add_subcommand(
        "scale", "Scale a design to a new frequency and element diameter, as Scale Design does");
    cmd->add_option("file", opt->file, "Design file (.INP)")->required();
    cmd->add_option("--from", opt->from, "Current frequency (MHz)")->required();
    cmd->add_option("--to", opt->to, "New frequency (MHz)")->required();
    cmd->add_option("--diameter", opt->diameter, "New diameter of every element (diameter unit)")
        ->required();
    cmd->add_option("--spacings", opt->spacings,
                    "scale: positions follow the frequency; keep: positions stay as they are")
        ->required()
        ->check(CLI::IsMember({"scale", "keep"}));
    file_to_write(cmd->add_option("-o,--output", opt->output, "Scaled design file to write (.INP)"))
        ->required();
    cmd->callback([opt, &action] { action = [opt] { return run_scale(*opt); }; });
}

void add_maximize_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<MaximizeOptions>();
    CLI::App* cmd = app.add_subcommand(
        "maximize", "Maximize gain or F/B by one element's length or position, as the menu does");
    cmd->add_option("file", opt->file, "Design file (.INP)")->required();
    cmd->add_option("--objective", opt->objective, "gain (forward gain) or fb (F/B)")
        ->required()
        ->check(CLI::IsMember({"gain", "fb"}));
    cmd->add_option("--dimension", opt->dimension, "length or position")
        ->required()
        ->check(CLI::IsMember({"length", "position"}));
    cmd->add_option("--element", opt->element, "Element number (1 = reflector, 2 = driver)")
        ->required()
        ->check(CLI::PositiveNumber);
    cmd->add_option("--freq", opt->centre, "Maximizing frequency F2 (MHz)")->required();
    cmd->add_option("--lower", opt->lower, "Lower VSWR frequency F1 (MHz)")->required();
    cmd->add_option("--upper", opt->upper, "Upper VSWR frequency F3 (MHz)")->required();
    cmd->add_option("--max-steps", opt->max_steps, "Designs evaluated at most")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    cmd->add_flag("--json", opt->json, "Print the rows and the proposal as JSON");
    file_to_write(
        cmd->add_option("-o,--output", opt->output, "Write the design with the proposal accepted"));
    cmd->callback([opt, &action] { action = [opt] { return run_maximize(*opt); }; });
}

}  // namespace

void add_design_operation_commands(CLI::App& app, BatchAction& action) {
    add_scale_command(app, action);
    add_maximize_command(app, action);
}

}  // namespace argelon
