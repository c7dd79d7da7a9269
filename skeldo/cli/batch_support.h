#pragma once
// What the batch subcommands share: option values checked as the screens check
// typed values, the section list option, and the program's data-error message.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/run_time_error.h"
#include "skeldo/cli/command_line.h"
#include "skeldo/core/messages.h"
#include "skeldo/core/taper_table.h"

namespace CLI {
class Option;
}  // namespace CLI

namespace skeldo {

// A message on one line: blanks trimmed at both ends and runs of blanks made one.
std::string one_line(std::string_view text);

// One entry "L:D" of --sections, in the design's length and diameter units;
// either part may be left empty.
struct SectionEntry {
    std::optional<double> length;
    std::optional<double> diameter;
};

// "L1:D1,L2:D2,...". Throws UsageError for anything but numbers.
std::vector<SectionEntry> parse_sections(std::string_view text);

// "T,W,D" and the like: exactly `count` numbers. Throws UsageError.
std::vector<double> parse_numbers(std::string_view text, std::size_t count, const char* option);

// Throws UsageError unless x > 0.
void require_positive(double x, const char* option);

// The reference radius in metres of a diameter in the diameter unit, or the
// default 0.875 in (2.2225 cm). Throws UsageError, as the screen refuses them,
// for a diameter not above 0 or above 0.4 m.
double reference_radius_of(const std::optional<double>& diameter, const SkeldoUnits& u);

Algorithm algorithm_of(const std::string& name);

// An option naming a file to write: an empty name is bad usage. Returns it.
CLI::Option* file_to_write(CLI::Option* option);

// Throws InputError (exit 1) when the file `option` names would replace the
// design file `input`: a result in another form is never written over the file
// it was read from.
void refuse_replacing_input(const std::string& output, const std::string& input,
                            const char* option);

// Runs a computation; a division by zero in it becomes the program's
// "Error in data... Check <type> file" (exit 1).
template <typename F>
auto with_data_error(FileType type, F&& compute) {
    try {
        return compute();
    } catch (const yagi::RunTimeError& e) {
        if (e.number() == yagi::kDivisionByZero) {
            throw InputError(data_error_message(type));
        }
        throw;
    }
}

}  // namespace skeldo
