#pragma once
// What the batch subcommands share: reading the design file as a Load does,
// checking frequencies, and the options that describe a sweep.
#include <string>

#include "argelon/engine/sweep_table.h"
#include "common/core/design_record.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace argelon {

struct LoadedDesign {
    yagi::DesignRecord record;
    yagi::EngineGeometry geometry;
};

// Reads the design as a Load does: the file name is the base name with its
// extension; the engine geometry is derived. Throws yagi::DesignFileError.
LoadedDesign load_design(const std::string& path);

// Throws UsageError naming `option` unless f > 0.
void require_positive(double f, const char* option);

// An option naming a file to write (-o and the like): an empty name is bad
// usage. Returns the option.
CLI::Option* file_to_write(CLI::Option* option);

// Throws yagi::DesignFileError (exit 1) when the file `option` names would
// replace the design file `input`: a report, picture or deck is never written
// over the design it came from.
void refuse_replacing_design(const std::string& output, const std::string& input,
                             const char* option);

// The design file, the next positional argument.
void add_design_file_option(CLI::App* cmd, std::string& file);

// The design file and the sweep: FILE, --start, --step and --steps (1 to 21).
struct SweepRangeOptions {
    std::string file;
    double start = 0.0;
    double step = 0.0;
    int steps = kMaxSweepSteps;
};
void add_sweep_range_options(CLI::App* cmd, SweepRangeOptions& opt);

// --start, --step and --steps alone. With `required` false the caller checks
// whether --start and --step were given.
struct SweepRangeHandles {
    CLI::Option* start;
    CLI::Option* step;
    CLI::Option* steps;
};
SweepRangeHandles add_sweep_range_flags(CLI::App* cmd, SweepRangeOptions& opt, bool required);

}  // namespace argelon
