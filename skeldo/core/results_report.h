#pragma once
// The results report: for every element its taper schedule, its equivalent
// cylindrical diameter and length and, after an element-by-element conversion,
// its physical end-to-end length. The same text goes to the printer and to a
// ".TAP" file.
#include <filesystem>
#include <string>
#include <string_view>

#include "skeldo/core/taper_table.h"

namespace skeldo {

// The report text (CR LF lines). A design that came from a YO file (`type`
// Yag) was converted in one batch and has no total tapered lengths.
std::string results_report(const TaperTable& t, FileType type);

// The name Save Results writes: the design's name with "TAP" for its last
// three characters ("BEAM20.INP" gives "BEAM20.TAP"), or "5EL.TAP" for a
// 5-element design without a name.
std::string results_file_name(std::string_view current_name, int n);

// Writes the report text to a file, replacing it; raises yagi::RunTimeError
// (the system's failure) when it cannot be written.
void write_results_file(const std::filesystem::path& path, std::string_view text);

}  // namespace skeldo
