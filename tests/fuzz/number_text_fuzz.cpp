// Number text: a double from the first 8 bytes, two bytes that shape a numeric
// mask, and the rest as a free mask and as a text to read a number from.
//  - numtext, numtext_single and every mask give digits, never "nan" or "inf";
//    only a value that is not finite (or too large for single precision) is
//    refused, as an overflow.
//  - numtext keeps 16 significant digits: its text reads back to the value
//    within one unit of the 16th digit; numtext_single likewise to 7.
//  - A mask "###.##" gives exactly its width, or a leading "%" when the value is
//    too wide; the text reads back as the value rounded to the mask's decimals.
//  - value() of any text is a finite number, or the overflow error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using yagi::fuzz::check;
using yagi::fuzz::contains;
using yagi::fuzz::fail;

bool has_non_number(const std::string& text) {
    std::string lower;
    for (char c : text) {
        lower.push_back(static_cast<char>(c | 0x20));
    }
    return contains(lower, "nan") || contains(lower, "inf");
}

void expect_overflow(const yagi::RunTimeError& e, const char* where) {
    check(e.number() == yagi::kOverflow, where, e.what());
}

void check_numtext(double x) {
    std::string text;
    try {
        text = yagi::numtext(x);
    } catch (const yagi::RunTimeError& e) {
        check(!std::isfinite(x), "numtext refused a finite value", e.what());
        expect_overflow(e, "numtext failed other than by overflow");
        return;
    }
    check(std::isfinite(x), "numtext wrote a value that is not finite", text);
    check(!has_non_number(text), "numtext wrote nan or inf", text);
    check(text[0] == ' ' || text[0] == '-', "numtext without a sign place", text);
    check(text.back() != ' ', "numtext with a trailing blank", text);
    check(text.find(" 0.") != 0 && text.find("-0.") != 0, "numtext with a zero before the point",
          text);
    // 16 digits of the very largest doubles round above the largest double:
    // such a text reads as an overflow.
    if (std::fabs(x) > 1.797693134862315e308) {
        return;
    }
    const double back = yagi::value(text);
    check(std::fabs(back - x) <= std::fabs(x) * 1e-15, "numtext does not read back", text);
}

void check_numtext_single(double x) {
    std::string text;
    try {
        text = yagi::numtext_single(x);
    } catch (const yagi::RunTimeError& e) {
        const bool too_large =
            !std::isfinite(x) ||
            std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max());
        check(too_large, "numtext_single refused a value that fits", e.what());
        expect_overflow(e, "numtext_single failed other than by overflow");
        return;
    }
    check(!has_non_number(text), "numtext_single wrote nan or inf", text);
    const double f = static_cast<double>(static_cast<float>(x));
    const double back = yagi::value(text);
    check(std::fabs(back - f) <= std::fabs(f) * 1e-6, "numtext_single does not read back", text);
}

void check_simple_mask(double x, int int_positions, int decimals) {
    std::string mask(static_cast<std::size_t>(int_positions), '#');
    if (decimals > 0) {
        mask += '.' + std::string(static_cast<std::size_t>(decimals), '#');
    }
    std::string text;
    try {
        text = yagi::format_mask(mask, x);
    } catch (const yagi::RunTimeError& e) {
        check(!std::isfinite(x), "a mask refused a finite value", e.what());
        expect_overflow(e, "a mask failed other than by overflow");
        return;
    }
    check(!has_non_number(text), "a mask wrote nan or inf", text);
    const bool too_wide = !text.empty() && text[0] == '%';
    check(too_wide || text.size() == mask.size(), "a mask's text is not as wide as the mask",
          mask + " -> " + text);
    if (std::fabs(x) > 1e15) {
        return;  // beyond the 15 digits a mask rounds from
    }
    const double back = yagi::value(too_wide ? text.substr(1) : text);
    const double unit = std::pow(10.0, -decimals);
    check(std::fabs(back - x) <= unit * 0.5 + std::fabs(x) * 1e-13 + 1e-300,
          "a mask's text does not read back as the value rounded", mask + " -> " + text);
}

void check_free_mask(double x, const std::string& mask) {
    try {
        const std::string text = yagi::format_mask(mask, {x, -x});
        if (!has_non_number(mask)) {
            check(!has_non_number(text), "a mask wrote nan or inf", mask + " -> " + text);
        }
    } catch (const yagi::RunTimeError& e) {
        check(!std::isfinite(x), "a mask refused a finite value", e.what());
    }
}

void check_value(const std::string& text) {
    try {
        const double v = yagi::value(text);
        check(std::isfinite(v), "value() of a text is not finite", text);
    } catch (const yagi::RunTimeError& e) {
        expect_overflow(e, "value() failed other than by overflow");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    yagi::fuzz::Bytes in(data, size);
    const double x = in.real();
    const int int_positions = 1 + in.byte() % 16;
    const int decimals = in.byte() % 10;
    const std::string text = in.rest();
    try {
        check_numtext(x);
        check_numtext_single(x);
        check_simple_mask(x, int_positions, decimals);
        check_free_mask(x, text);
        check_value(text);
    } catch (const std::exception& e) {
        fail("number text let an unexpected error through", e.what());
    }
    return 0;
}
