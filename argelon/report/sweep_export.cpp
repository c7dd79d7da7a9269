#include "argelon/report/sweep_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <complex>
#include <numeric>
#include <vector>

#include "platform/system/run_time_error.h"

namespace argelon {

namespace {

// Locale-free number text with up to `significant` digits.
std::string number(double x, int significant = 9) {
    std::array<char, 40> buffer{};
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::general, significant);
    const std::string text(buffer.data(), r.ptr);
    return text == "-0" ? "0" : text;
}

std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c >= ' ' && c <= '~' ? c : '?';
    }
    return out;
}

constexpr int kAngles = 181;  // 0 to 180 degrees
constexpr int kSlices = 10;   // 3-D azimuths 0, 10, ... 90 degrees

}  // namespace

std::string touchstone_text(const SweepTable& sweep, double z0, std::string_view design_name) {
    std::vector<int> steps(static_cast<std::size_t>(sweep.n));
    std::iota(steps.begin(), steps.end(), 1);
    std::stable_sort(steps.begin(), steps.end(),
                     [&](int i, int j) { return sweep.row(i).frequency < sweep.row(j).frequency; });
    std::string out = "! ARGELON feed impedance of " + printable(design_name) + "\n";
    out += "! S11 of the feed impedance referred to " + number(z0) + " ohms\n";
    out += "# MHZ S RI R " + number(z0) + "\n";
    for (const int i : steps) {
        const SweepRow& row = sweep.row(i);
        const std::complex<double> z{row.feed_r, row.feed_x};
        if (z + z0 == 0.0) {
            throw yagi::RunTimeError(yagi::kDivisionByZero, "Division by zero");
        }
        const std::complex<double> s = (z - z0) / (z + z0);
        out += number(row.frequency, 12) + " " + number(s.real()) + " " + number(s.imag()) + "\n";
    }
    return out;
}

std::string sweep_csv(const SweepTable& sweep, const ResultTable& results, bool with_vswr) {
    std::string out = "frequency,gain_dbi,fb_db,r,x,vswr\n";
    for (int i = 1; i <= sweep.n; ++i) {
        const SweepRow& s = sweep.row(i);
        const ResultRow& r = results.row(i);
        out += number(s.frequency, 12) + "," + number(r.gain_dbi) + "," + number(r.fb_db) + "," +
               number(s.feed_r) + "," + number(s.feed_x) + "," +
               (with_vswr ? number(r.vswr) : std::string()) + "\n";
    }
    return out;
}

std::string pattern_csv(const PatternGrid& grid) {
    std::string out;
    switch (grid.plane) {
        case PatternPlane::E:
            out = "azimuth,gain_dbi\n";
            for (int u = 0; u < kAngles; ++u) {
                out += std::to_string(u) + "," + number(grid.at(u, 0)) + "\n";
            }
            break;
        case PatternPlane::H:
            out = "elevation,gain_dbi\n";
            for (int s = 0; s < kAngles; ++s) {
                out += std::to_string(s) + "," + number(grid.at(0, s)) + "\n";
            }
            break;
        case PatternPlane::ThreeD:
            out = "elevation,azimuth,gain_dbi\n";
            for (int u = 0; u < kAngles; ++u) {
                for (int s = 0; s < kSlices; ++s) {
                    out += std::to_string(u) + "," + std::to_string(10 * s) + "," +
                           number(grid.at(u, s)) + "\n";
                }
            }
            break;
    }
    return out;
}

}  // namespace argelon
