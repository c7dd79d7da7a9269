#include "common/core/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/core/checked_math.h"
#include "platform/system/run_time_error.h"

namespace yagi {

namespace {

// Significant digits (trailing zeros dropped) and decimal exponent of |x| rounded
// to `precision` significant digits: |x| = d1.d2d3... x 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significant_digits(double ax, int precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, ax);
    Digits d;
    const char* p = buf;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.digits.push_back(*p);
        }
    }
    d.exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

std::string number_form(double x, int precision, char exponent_letter) {
    check_finite(x);
    if (x == 0.0) {
        return " 0";
    }
    std::string out(1, x < 0 ? '-' : ' ');
    Digits d = significant_digits(std::fabs(x), precision);
    const int count = static_cast<int>(d.digits.size());
    // Values from 0.01 up to the largest whole number the precision holds are
    // written out; smaller and larger ones take the exponent form.
    if (d.exponent < -2 || d.exponent >= precision) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1, std::string::npos);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "%c%c%02d", exponent_letter, d.exponent < 0 ? '-' : '+',
                      std::abs(d.exponent));
        out += exp;
        return out;
    }
    if (d.exponent < 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    const int int_digits = d.exponent + 1;
    if (count <= int_digits) {
        out += d.digits;
        out.append(static_cast<std::size_t>(int_digits - count), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(int_digits));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(int_digits), std::string::npos);
    }
    return out;
}

// |x| rounded half away from zero to `decimals` places, taken from its 15-digit
// decimal form so that a typed decimal rounds as written (2.675 gives 2.68).
struct Fixed {
    std::string int_digits;  // without leading zeros; empty for zero
    std::string fraction;    // exactly `decimals` digits
};

Fixed round_fixed(double ax, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", ax);
    std::string mant;
    const char* p = buf;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            mant.push_back(*p);
        }
    }
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    // Digits as a fixed string: integer digits then `decimals + 1` fraction digits.
    const int point = exponent + 1;  // digits before the point (may be <= 0)
    std::string int_part;
    std::string frac_part;
    const int mlen = static_cast<int>(mant.size());
    if (point > 0) {
        for (int i = 0; i < point; ++i) {
            int_part.push_back(i < mlen ? mant[static_cast<std::size_t>(i)] : '0');
        }
    }
    for (int i = 0; i < decimals + 1; ++i) {
        int idx = point + i;
        frac_part.push_back(idx >= 0 && idx < mlen ? mant[static_cast<std::size_t>(idx)] : '0');
    }
    const bool round_up = frac_part.back() >= '5';
    frac_part.pop_back();
    std::string all = int_part + frac_part;
    if (round_up) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            char& c = all[static_cast<std::size_t>(i)];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        if (i < 0) {
            all.insert(all.begin(), '1');
        }
    }
    Fixed f;
    const std::size_t int_len = all.size() - static_cast<std::size_t>(decimals);
    f.int_digits = all.substr(0, int_len);
    f.fraction = all.substr(int_len);
    const std::size_t first = f.int_digits.find_first_not_of('0');
    f.int_digits = first == std::string::npos ? std::string() : f.int_digits.substr(first);
    return f;
}

struct Field {
    int int_positions = 0;
    int decimals = 0;
    bool point = false;
};

std::string format_field(const Field& field, double x) {
    check_finite(x);
    const bool negative = x < 0;
    Fixed f = round_fixed(std::fabs(x), field.decimals);
    std::string body = f.int_digits;
    const int sign = negative ? 1 : 0;
    if (body.empty() && field.int_positions - sign >= 1) {
        body = "0";
    }
    std::string tail = field.point ? "." + f.fraction : std::string();
    const int needed = static_cast<int>(body.size()) + sign;
    if (needed > field.int_positions || (body.empty() && !field.point)) {
        std::string digits = f.int_digits.empty() ? "0" : f.int_digits;
        return "%" + std::string(negative ? "-" : "") + digits + tail;
    }
    return std::string(static_cast<std::size_t>(field.int_positions - needed), ' ') +
           (negative ? "-" : "") + body + tail;
}

}  // namespace

std::string numtext(double x) {
    return number_form(x, 16, 'D');
}

std::string numtext_single(double x) {
    const float f = static_cast<float>(x);
    if (std::isfinite(x) && !std::isfinite(f)) {
        throw RunTimeError(kOverflow, "Overflow");
    }
    return number_form(static_cast<double>(f), 7, 'E');
}

double value(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    std::string clean;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        clean.push_back(text[i++]);
    }
    bool any_digit = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        clean.push_back(text[i++]);
        any_digit = true;
    }
    if (i < text.size() && text[i] == '.') {
        clean.push_back(text[i++]);
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            clean.push_back(text[i++]);
            any_digit = true;
        }
    }
    if (!any_digit) {
        return 0.0;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exp.push_back(text[j++]);
        }
        bool exp_digit = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            exp.push_back(text[j++]);
            exp_digit = true;
        }
        if (exp_digit) {
            clean += exp;
        }
    }
    errno = 0;
    const double v = std::strtod(clean.c_str(), nullptr);
    if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0)) {
        throw RunTimeError(kOverflow, "Overflow");
    }
    return v;
}

std::string format_mask(std::string_view mask, std::span<const double> values) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < mask.size()) {
        const bool starts_field =
            mask[i] == '#' || (mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#');
        if (!starts_field) {
            out.push_back(mask[i++]);
            continue;
        }
        if (next >= values.size()) {
            break;
        }
        Field field;
        while (i < mask.size() && mask[i] == '#') {
            ++field.int_positions;
            ++i;
        }
        if (i + 1 < mask.size() && mask[i] == '.' && mask[i + 1] == '#') {
            field.point = true;
            ++i;
            while (i < mask.size() && mask[i] == '#') {
                ++field.decimals;
                ++i;
            }
        }
        out += format_field(field, values[next++]);
    }
    return out;
}

std::string format_mask(std::string_view mask, std::initializer_list<double> values) {
    return format_mask(mask, std::span<const double>(values.begin(), values.size()));
}

double round_even(double x) {
    return std::nearbyint(x);
}

}  // namespace yagi
