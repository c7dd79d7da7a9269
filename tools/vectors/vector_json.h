#pragma once
// What every vector file shares: numbers kept to 12 significant digits, so that
// the files do not change with the last bits of a mathematical library, and the
// writing of a file.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>

namespace vectors {

using Json = nlohmann::ordered_json;

// Digits kept in every expected number; a tool compares with a relative
// tolerance of 1e-9.
inline constexpr int kSignificantDigits = 12;

// `x` rounded to kSignificantDigits significant digits.
double rounded(double x);
Json rounded_array(std::span<const double> values);

// Writes `document` as indented JSON with a final newline. Throws
// std::runtime_error when the file cannot be written.
void write_json(const std::filesystem::path& path, const Json& document);

}  // namespace vectors
