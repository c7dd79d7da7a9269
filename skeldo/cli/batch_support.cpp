#include "skeldo/cli/batch_support.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/system/output_target.h"
#include "platform/system/pc_text.h"

namespace skeldo {

CLI::Option* file_to_write(CLI::Option* option) {
    return option->check(CLI::Validator(
        [](const std::string& name) { return name.empty() ? "an empty file name" : ""; }, "FILE"));
}

void refuse_replacing_input(const std::string& output, const std::string& input,
                            const char* option) {
    if (yagi::replaces(output, input)) {
        throw InputError(std::string(option) + ": " + yagi::printable(output) +
                         " is the design file read; it is not written over");
    }
}

namespace {

constexpr double kMaxReferenceRadius = 0.2;  // metres

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = s.find(separator);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        s.remove_prefix(at + 1);
    }
}

std::optional<double> optional_number(std::string_view text, const char* option) {
    text = trimmed(text);
    if (text.empty()) {
        return std::nullopt;
    }
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    const double x = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(x)) {
        throw UsageError(std::string(option) + ": \"" + s + "\" is not a number");
    }
    return x;
}

}  // namespace

std::string one_line(std::string_view text) {
    std::string out;
    for (char c : trimmed(text)) {
        if (c == ' ' && !out.empty() && out.back() == ' ') {
            continue;
        }
        out += c;
    }
    return out;
}

std::vector<SectionEntry> parse_sections(std::string_view text) {
    std::vector<SectionEntry> entries;
    for (std::string_view entry : split(text, ',')) {
        const std::vector<std::string_view> parts = split(entry, ':');
        if (parts.size() != 2) {
            throw UsageError("--sections: \"" + std::string(entry) + "\" is not LENGTH:DIAMETER");
        }
        entries.push_back(
            {optional_number(parts[0], "--sections"), optional_number(parts[1], "--sections")});
    }
    return entries;
}

std::vector<double> parse_numbers(std::string_view text, std::size_t count, const char* option) {
    std::vector<double> numbers;
    for (std::string_view part : split(text, ',')) {
        const std::optional<double> x = optional_number(part, option);
        if (!x) {
            throw UsageError(std::string(option) + ": a value is missing");
        }
        numbers.push_back(*x);
    }
    if (numbers.size() != count) {
        throw UsageError(std::string(option) + " takes " + std::to_string(count) +
                         " values separated by commas");
    }
    return numbers;
}

void require_positive(double x, const char* option) {
    if (!(x > 0.0)) {
        throw UsageError(std::string(option) + " must be above 0");
    }
}

double reference_radius_of(const std::optional<double>& diameter, const SkeldoUnits& u) {
    if (!diameter) {
        return kDefaultReferenceRadius;
    }
    const double radius = *diameter * u.diameter_to_metres / 2.0;
    if (!(radius > 0.0) || radius > kMaxReferenceRadius) {
        throw UsageError("--reference must be above 0 and at most 0.4 m");
    }
    return radius;
}

Algorithm algorithm_of(const std::string& name) {
    return name == "modified" ? Algorithm::Modified : Algorithm::Original;
}

}  // namespace skeldo
