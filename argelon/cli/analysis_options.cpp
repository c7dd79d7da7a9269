#include "argelon/cli/analysis_options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "argelon/cli/command_line.h"

namespace argelon {

SweepOptionHandles add_sweep_options(CLI::App* cmd, SweepOptions& opt, bool required) {
    SweepOptionHandles h{add_sweep_range_flags(cmd, opt, required), nullptr};
    h.centre = cmd->add_option(
        "--center", opt.centre,
        "Centre VSWR frequency (MHz); a listed step, default step INT((N + 1) / 2)");
    return h;
}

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

PatternOptionHandles add_pattern_options(CLI::App* cmd, PatternOptions& opt, bool required) {
    PatternOptionHandles h{};
    h.frequency =
        cmd->add_option("--freq", opt.frequency, "Analysis frequency (MHz)")->required(required);
    h.plane = cmd->add_option("--plane", opt.plane, "e (E-plane), h (H-plane) or 3d")
                  ->required(required)
                  ->check(CLI::IsMember({"e", "h", "3d"}));
    h.yagis = cmd->add_option("--yagis", opt.yagis, "Number of stacked Yagis, 1 to 8")
                  ->check(CLI::Range(1, 8))
                  ->capture_default_str();
    h.spacing =
        cmd->add_option("--spacing", opt.spacing, "Spacing between Yagis in free space (W/L)");
    h.ground = cmd->add_flag("--ground", opt.ground, "Over a perfect ground plane (h and 3d only)");
    h.heights = cmd->add_option("--heights", opt.heights, "Height of each Yagi over ground (W/L)")
                    ->delimiter(',');
    return h;
}

PatternPlane plane_of(const std::string& name) {
    if (name == "e") {
        return PatternPlane::E;
    }
    return name == "h" ? PatternPlane::H : PatternPlane::ThreeD;
}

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

}  // namespace argelon
