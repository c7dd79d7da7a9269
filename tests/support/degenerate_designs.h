#pragma once
// The design files the tables of degenerate cases start from: the 3-element
// 20 m beam in feet and inches with one line replaced, and 44 elements 1e6 ft
// long, 8 ft apart, of 7/8 in tube.
#include <array>
#include <cstddef>
#include <string>

namespace yagi::test {

// `line` counts from 1 (the count line); 0 leaves the beam as it is.
inline std::string three_element_design(int line, const std::string& text) {
    std::array<std::string, 13> lines{" 3",   "E",           "35.6",      "33.5", "31.6",
                                      "0",    "8.5",         "17",        ".875", ".875",
                                      ".875", "ARGELON 3.0", "01-01-2000"};
    if (line > 0) {
        lines.at(static_cast<std::size_t>(line - 1)) = text;
    }
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\r\n";
    }
    return out;
}

inline std::string huge_44_design() {
    std::string d = " 44\r\nE\r\n";
    for (int c = 0; c < 3; ++c) {
        for (int k = 1; k <= 44; ++k) {
            d += c == 0   ? "1000000\r\n"
                 : c == 1 ? std::to_string(8 * (k - 1)) + "\r\n"
                          : ".875\r\n";
        }
    }
    return d + "ARGELON 3.0\r\n01-01-2000\r\n";
}

// The designs of the tables, each named for what is wrong with it.
enum class DegenerateDesign {
    kNormal,
    kCoincident,  // the director on the driven element
    kZeroDiameter,
    kNegativeDiameter,
    kZeroLength,
    kHuge44,
    kCountZero,
    kCount45
};

inline std::string design_text(DegenerateDesign d) {
    switch (d) {
        case DegenerateDesign::kNormal:
            return three_element_design(0, "");
        case DegenerateDesign::kCoincident:
            return three_element_design(8, "8.5");
        case DegenerateDesign::kZeroDiameter:
            return three_element_design(11, "0");
        case DegenerateDesign::kNegativeDiameter:
            return three_element_design(11, "-.875");
        case DegenerateDesign::kZeroLength:
            return three_element_design(5, "0");
        case DegenerateDesign::kHuge44:
            return huge_44_design();
        case DegenerateDesign::kCountZero:
            return three_element_design(1, " 0");
        case DegenerateDesign::kCount45:
            return three_element_design(1, " 45");
    }
    return {};
}

}  // namespace yagi::test
