#pragma once
// What the analysis and plot subcommands share beyond the design file and the
// sweep range: the centre VSWR frequency and the sweep with its VSWR column, and
// the pattern options (--freq --plane --yagis --spacing --ground --heights),
// with their defaults and checks, so that every subcommand takes them alike.
#include <optional>
#include <string>
#include <vector>

#include "argelon/cli/batch_design.h"
#include "argelon/engine/far_field.h"
#include "argelon/engine/pattern_grid.h"
#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace argelon {

struct SweepOptions : SweepRangeOptions {
    std::optional<double> centre;
};

// --start, --step, --steps and --center (not the file). With `required` false,
// the caller checks whether --start and --step were given.
struct SweepOptionHandles : SweepRangeHandles {
    CLI::Option* centre;
};
SweepOptionHandles add_sweep_options(CLI::App* cmd, SweepOptions& opt, bool required);

struct SweepRun {
    LoadedDesign design;
    SweepTable sweep;
    ResultTable results;
    std::optional<VswrSummary> vswr;  // none for a single step
};

// Runs the sweep and the VSWR column. Returns nullopt after reporting a centre
// frequency that is not listed.
std::optional<SweepRun> run_sweep_and_vswr(const SweepOptions& opt);

struct PatternOptions {
    std::string file;
    double frequency = 0.0;
    std::string plane;
    int yagis = 1;
    std::optional<double> spacing;
    bool ground = false;
    std::vector<double> heights;
};

struct PatternOptionHandles {
    CLI::Option* frequency;
    CLI::Option* plane;
    CLI::Option* yagis;
    CLI::Option* spacing;
    CLI::Option* ground;
    CLI::Option* heights;
};
// The pattern options. With `required` false, --freq and --plane are checked by the caller.
PatternOptionHandles add_pattern_options(CLI::App* cmd, PatternOptions& opt, bool required);

PatternPlane plane_of(const std::string& name);

// The plot questions' answers from the options; bad combinations are usage errors.
StackSettings stack_settings(const PatternOptions& opt);

}  // namespace argelon
