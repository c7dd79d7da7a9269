#include "argelon/cli/batch_design.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "argelon/cli/command_line.h"
#include "common/core/design_file.h"
#include "platform/system/output_target.h"
#include "platform/system/pc_text.h"

namespace argelon {

LoadedDesign load_design(const std::string& path) {
    LoadedDesign d;
    d.record = yagi::read_design(path, yagi::kArgelonLimits, yagi::DesignRecord{});
    d.record.file_name = std::filesystem::path(path).filename().string();
    d.geometry = yagi::derive_engine_geometry(d.record);
    return d;
}

void require_positive(double f, const char* option) {
    if (!(f > 0.0)) {
        throw UsageError(std::string(option) + " must be above 0");
    }
}

CLI::Option* file_to_write(CLI::Option* option) {
    return option->check(CLI::Validator(
        [](const std::string& name) { return name.empty() ? "an empty file name" : ""; }, "FILE"));
}

void refuse_replacing_design(const std::string& output, const std::string& input,
                             const char* option) {
    if (yagi::replaces(output, input)) {
        throw yagi::DesignFileError(std::string(option) + ": " + yagi::printable(output) +
                                    " is the design file read; it is not written over");
    }
}

void add_design_file_option(CLI::App* cmd, std::string& file) {
    cmd->add_option("file", file, "Design file (.INP)")->required();
}

void add_sweep_range_options(CLI::App* cmd, SweepRangeOptions& opt) {
    add_design_file_option(cmd, opt.file);
    add_sweep_range_flags(cmd, opt, true);
}

SweepRangeHandles add_sweep_range_flags(CLI::App* cmd, SweepRangeOptions& opt, bool required) {
    SweepRangeHandles h{};
    h.start = cmd->add_option("--start", opt.start, "Starting frequency (MHz)")->required(required);
    h.step = cmd->add_option("--step", opt.step, "Increment (MHz); 0 computes one step")
                 ->required(required);
    h.steps = cmd->add_option("--steps", opt.steps, "Number of steps, 1 to 21")
                  ->check(CLI::Range(1, kMaxSweepSteps))
                  ->capture_default_str();
    return h;
}

}  // namespace argelon
