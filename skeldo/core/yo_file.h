#pragma once
// YO design files (".YAG"): header lines ending with the frequency line, the
// element-count line, the taper schedule line (the section diameters) and one
// line per element with its position and its section lengths, all in inches or
// centimetres.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "skeldo/core/taper_table.h"

namespace skeldo {

constexpr std::size_t kMaxYoHeaderLines = 20;
constexpr std::size_t kMaxYoTitleLength = 50;

// Reads a YO design: the frequency snapped to its band, positions counted from
// element 1. Throws yagi::DesignFileError (a loading error: no frequency line,
// a unit word other than inches or centimeters, fewer element lines than the
// count, more than 13 sections) and yagi::TooManyElementsError (more than 16
// elements).
SkeldoDesign parse_yo_file(const std::string& content);
SkeldoDesign read_yo_file(const std::filesystem::path& path);

// The header a design read from an ARGELON file gets when it is saved as YO:
// the title, the frequency line (" 14.2 mHz") and the element-count line
// (" 3 elements, inches").
YoHeader yo_header_for(const TaperTable& t, std::string_view title);
// Feet/inches become inches, metres/cm become cm: a YO file holds no feet or
// metres.
void switch_to_yo_units(TaperTable& t);

// Why a title would not read back as written, none when it would.
std::optional<std::string> yo_title_problem(std::string_view title);

// The file text (CR LF lines). The design is not changed. Throws
// yagi::DesignFileError when a value would not read back: too wide for its field
// (written with "%", it reads as 0), or a section length or diameter that the
// cut to three decimals turns into 0 (which ends the line on reading).
std::string format_yo_file(const TaperTable& t, const YoHeader& header);
// Writes it atomically: throws as format_yo_file, and raises yagi::RunTimeError
// (the system's failure) when the file cannot be written.
void write_yo_file(const TaperTable& t, const YoHeader& header, const std::filesystem::path& path);

// A value as YO fields take it: its number text cut (not rounded) to three
// decimals, times `factor`, through the mask "######.###". Noise below the
// 12th significant digit is dropped first, so that values read from a file
// are written back as they were.
std::string yo_field(double x, double factor);

}  // namespace skeldo
