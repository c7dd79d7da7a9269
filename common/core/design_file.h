#pragma once
// The design file (".INP"): one design record as CR LF text, one value a line.
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "common/core/design_record.h"
#include "platform/system/file_system.h"

namespace yagi {

// What a program accepts as an element count in a file.
struct ElementLimits {
    int min_count;
    int max_count;
};
constexpr ElementLimits kArgelonLimits{2, kMaxElements};

// A file that could not be read (or a design that could not be written);
// what() says why.
class DesignFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file whose element count is above the program's limit (SKELDO says so in
// its own words; the others treat it as any other reading error).
class TooManyElementsError : public DesignFileError {
  public:
    using DesignFileError::DesignFileError;
};

// Reads the design text. The units labels and factors in force start as those
// of `previous` (a file with an unknown units code keeps them); the file name is
// left empty for the caller. Throws DesignFileError; TooManyElementsError when the
// element count is above `limits.max_count`.
DesignRecord parse_design(const std::string& content, ElementLimits limits,
                          const DesignRecord& previous);

// Reads a design file. Throws DesignFileError naming the reason; the caller's
// design is untouched because a new record is returned only on success.
DesignRecord read_design(const std::filesystem::path& path, ElementLimits limits,
                         const DesignRecord& previous);

// The file's text: 3N + 4 CR LF lines. Throws DesignFileError when a value is too
// wide for the "#####.#####" mask (it would read back as 0).
std::string format_design(const DesignRecord& design, std::string_view identification,
                          std::string_view date);

// The file's text for element rows of any count (DORVEK saves designs longer
// than the 44 elements ARGELON holds): 3N + 4 CR LF lines with N = rows.size(),
// element 1's position written as 0. Throws DesignFileError when there are no
// rows or a value is too wide for the "#####.#####" mask.
std::string format_design_rows(std::span<const ElementTexts> rows, std::string_view units_code,
                               std::string_view identification, std::string_view date);

// Writes the rows atomically; failures as write_design.
void write_design_rows(std::span<const ElementTexts> rows, std::string_view units_code,
                       const std::filesystem::path& path, std::string_view identification,
                       std::string_view date, FileSystem& fs = real_file_system());

// Writes the design atomically (a temporary file beside the target, then a
// rename). Throws DesignFileError for a value too wide; raises the run-time
// error (the system's failure number) for a write failure. Nothing is left behind
// on failure.
void write_design(const DesignRecord& design, const std::filesystem::path& path,
                  std::string_view identification, std::string_view date,
                  FileSystem& fs = real_file_system());

// "dir" + "/" (unless it ends with one) + file name.
std::filesystem::path join_directory(std::string_view directory, std::string_view file_name);

}  // namespace yagi
