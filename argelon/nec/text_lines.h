#pragma once
// Small text helpers of the file readers: lines, trimming, fields separated by
// blanks or commas, and locale-free numbers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace argelon {

// The lines of a text, each without its LF or CR LF.
std::vector<std::string_view> split_lines(std::string_view text);

// The text without leading and trailing blanks, tabs and carriage returns.
std::string trim(std::string_view text);

// The fields of a line separated by blanks, tabs or commas.
std::vector<std::string> split_fields(std::string_view text);

// The whole text as a decimal number (sign, digits, point, exponent), or nullopt.
std::optional<double> parse_number(std::string_view text);

// Locale-free shortest text of a number with at most `significant` digits.
std::string number_text(double x, int significant);

}  // namespace argelon
