#include "argelon/engine/impedance_text.h"

#include <cstdlib>

#include "common/core/number_text.h"

namespace argelon {

namespace {

// The number-to-text form written out without an exponent: " 1.5D-03" becomes
// " .0015", so that cutting to two decimals never drops the exponent.
std::string positional_text(double x) {
    const std::string text = yagi::numtext(x);
    const std::size_t e = text.find_first_of("DE");
    if (e == std::string::npos) {
        return text;
    }
    const char sign = text[0];
    const std::string mantissa = text.substr(1, e - 1);
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    int point = -1;
    for (char c : mantissa) {
        if (c == '.') {
            point = static_cast<int>(digits.size());
        } else {
            digits += c;
        }
    }
    if (point < 0) {
        point = static_cast<int>(digits.size());
    }
    point += exponent;
    std::string out(1, sign);
    if (point <= 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= static_cast<int>(digits.size())) {
        out += digits;
        out.append(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    }
    return out;
}

std::string two_decimals(std::string text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text + ".00";
    }
    const std::size_t decimals = text.size() - point - 1;
    if (decimals >= 2) {
        return text.substr(0, point + 3);
    }
    return decimals == 1 ? text + "0" : text + "00";
}

}  // namespace

std::string impedance_text(double r, double x) {
    const std::string resistance = two_decimals(positional_text(r));
    const std::string reactance = two_decimals(positional_text(x));
    return resistance + (x < 0.0 ? "-j" : "+j") + reactance.substr(1);
}

}  // namespace argelon
