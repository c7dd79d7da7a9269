#include "argelon/nec/text_lines.h"

#include <array>
#include <charconv>

namespace argelon {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string trim(std::string_view text) {
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::vector<std::string> split_fields(std::string_view text) {
    std::vector<std::string> fields;
    std::string field;
    for (const char c : text) {
        if (blank(c) || c == ',') {
            if (!field.empty()) {
                fields.push_back(field);
            }
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) {
        fields.push_back(field);
    }
    return fields;
}

std::optional<double> parse_number(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double x = 0.0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, x);
    if (text.empty() || r.ec != std::errc{} || r.ptr != end) {
        return std::nullopt;
    }
    return x;
}

std::string number_text(double x, int significant) {
    std::array<char, 40> buffer{};
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::general, significant);
    std::string out(buffer.data(), r.ptr);
    return out == "-0" ? "0" : out;
}

}  // namespace argelon
