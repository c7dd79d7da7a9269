#pragma once
// ARGELON design files (".INP") as SKELDO reads and writes them: at most 16
// elements, one section per element holding half its length, positions
// converted to the diameter unit, and a frequency guessed from the reflector.
#include <filesystem>
#include <string>
#include <string_view>

#include "skeldo/core/taper_table.h"

namespace skeldo {

// Reads the design text. `previous_units` are the units in force, kept when the
// file's units code is not one of the four. Throws yagi::DesignFileError (a
// loading error) and yagi::TooManyElementsError (more than 16 elements).
SkeldoDesign parse_argelon_file(const std::string& content, char previous_units);
SkeldoDesign read_argelon_file(const std::filesystem::path& path, char previous_units);

// True when element 1 has an equivalent length text: the conversion that Save
// as ARGELON writes has been made.
bool has_equivalent_lengths(const TaperTable& t);

// The design file text of the elements' file texts, identified "ARGELON FROM YO".
// Throws yagi::DesignFileError for a value too wide for the file.
std::string format_argelon_file(const TaperTable& t, std::string_view date);
// Writes it atomically. Throws as format_argelon_file, and raises
// yagi::RunTimeError (the system's failure) when the file cannot be written.
void write_argelon_file(const TaperTable& t, const std::filesystem::path& path,
                        std::string_view date);

}  // namespace skeldo
