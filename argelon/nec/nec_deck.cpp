#include "argelon/nec/nec_deck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace argelon {

namespace {

// Speed of light in m/s divided by 1E6: free-space wavelength (m) = this / f (MHz).
constexpr double kLightMetresPerMhz = 299.792458;
// Comment cards stay shorter than this (nec2c refuses long card images).
constexpr std::size_t kMaxCommentLine = 79;

// Locale-free number text for the cards. Geometry keeps 7 significant digits,
// the precision of the design's unit factors; frequencies keep every digit.
std::string number_text(double x, int precision = 7) {
    std::array<char, 40> buffer{};
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::general, precision);
    return std::string(buffer.data(), r.ptr);
}

std::string frequency_text(double x) {
    std::array<char, 40> buffer{};
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), r.ptr);
}

std::string card(std::string_view mnemonic, std::initializer_list<std::string> fields) {
    std::string line(mnemonic);
    for (const std::string& f : fields) {
        line += ' ';
        line += f;
    }
    return line + "\r\n";
}

// A comment card: printable ASCII only, cut to keep the line under 80 characters.
std::string comment(std::string_view mnemonic, std::string_view text) {
    std::string line(mnemonic);
    line += ' ';
    for (const char c : text) {
        if (line.size() >= kMaxCommentLine) {
            break;
        }
        const bool printable = c >= ' ' && c <= '~';
        line += printable ? c : '?';
    }
    return line + "\r\n";
}

void check_sweep(const NecSweep& sweep) {
    if (sweep.segments_per_half_wave < kMinSegmentsPerHalfWave ||
        sweep.segments_per_half_wave > kMaxSegmentsPerHalfWave) {
        throw NecDeckError("segments per half wavelength must be " +
                           std::to_string(kMinSegmentsPerHalfWave) + " to " +
                           std::to_string(kMaxSegmentsPerHalfWave));
    }
    if (sweep.steps < 1) {
        throw NecDeckError("the sweep needs at least one step");
    }
    const double last = sweep.start + (nec_frequency_count(sweep) - 1) * sweep.increment;
    if (!(sweep.start > 0.0) || !(last > 0.0) || !std::isfinite(last)) {
        throw NecDeckError("every frequency of the sweep must be above 0 MHz");
    }
}

// Element k as the deck names it in messages: "element 2 (Driver)".
std::string element_label(const yagi::EngineGeometry& g, int k) {
    const std::string number = "element " + std::to_string(k);
    if (g.n < 2) {
        return number;  // a lone dipole has no element names
    }
    return number + " (" + yagi::element_name(k, g.n, g.y[2]) + ")";
}

void check_geometry(const yagi::EngineGeometry& g) {
    if (g.n < 1 || g.n > yagi::kMaxElements) {
        throw NecDeckError("a deck needs 1 to " + std::to_string(yagi::kMaxElements) + " elements");
    }
    for (int k = 1; k <= g.n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!(g.h[i] > 0.0)) {
            throw NecDeckError(element_label(g, k) + " has no length");
        }
        if (!(g.a[i] > 0.0)) {
            throw NecDeckError(element_label(g, k) + " has no diameter");
        }
        for (int j = 1; j < k; ++j) {
            if (g.y[static_cast<std::size_t>(j)] == g.y[i]) {
                throw NecDeckError(element_label(g, j) + " and " + element_label(g, k) +
                                   " stand at the same position");
            }
        }
    }
}

std::string comment_cards(const yagi::DesignRecord& design, const yagi::EngineGeometry& g,
                          const NecSweep& sweep, const NecPlan& plan) {
    const std::string name = design.file_name.empty() ? "Unnamed design" : design.file_name;
    const std::string units(design.units->menu_text);
    std::string out;
    out += comment("CM", "ARGELON design, " + std::to_string(design.n) + " elements, units " +
                             units + ": " + name);
    out += comment("CM", "Free space. Boom along X (element k at X = its position, tag k),");
    out += comment("CM", "elements along Y. Forward is +X (theta 90, phi 0), rear phi 180.");
    out += comment(
        "CM", "1 V source at the centre segment of " + element_label(g, plan.source_tag) + ".");
    out += comment("CE", std::to_string(sweep.segments_per_half_wave) +
                             " segments per half wavelength at " +
                             frequency_text(nec_highest_frequency(sweep)) + " MHz.");
    return out;
}

}  // namespace

int nec_frequency_count(const NecSweep& sweep) {
    return sweep.increment == 0.0 ? 1 : sweep.steps;
}

double nec_highest_frequency(const NecSweep& sweep) {
    const double last = sweep.start + (nec_frequency_count(sweep) - 1) * sweep.increment;
    return std::max(sweep.start, last);
}

int nec_segment_count(double length, double highest_mhz, int segments_per_half_wave) {
    const double half_wave = kLightMetresPerMhz / highest_mhz / 2.0;
    const double wanted = segments_per_half_wave * length / half_wave;
    // 2 INT(x / 2) + 1 is the odd number nearest to x.
    const double odd = 2.0 * std::floor(wanted / 2.0) + 1.0;
    if (!(odd < 1E6)) {
        throw NecDeckError("an element needs more segments than a deck can hold");
    }
    return std::max(kMinSegmentsPerElement, static_cast<int>(odd));
}

NecPlan nec_plan(const yagi::EngineGeometry& geometry, const NecSweep& sweep) {
    check_sweep(sweep);
    check_geometry(geometry);
    const double highest = nec_highest_frequency(sweep);
    NecPlan plan;
    for (int k = 1; k <= geometry.n; ++k) {
        const double length = 2.0 * geometry.h[static_cast<std::size_t>(k)];
        plan.wires.push_back({k, nec_segment_count(length, highest, sweep.segments_per_half_wave)});
    }
    plan.source_tag = geometry.n >= 2 ? 2 : 1;
    const int source_segments = plan.wires[static_cast<std::size_t>(plan.source_tag - 1)].segments;
    plan.source_segment = (source_segments + 1) / 2;
    return plan;
}

std::string nec_deck(const yagi::DesignRecord& design, const NecSweep& sweep) {
    const yagi::EngineGeometry g = yagi::derive_engine_geometry(design);
    const NecPlan plan = nec_plan(g, sweep);
    std::string deck = comment_cards(design, g, sweep, plan);
    for (const NecWirePlan& w : plan.wires) {
        const auto k = static_cast<std::size_t>(w.tag);
        const std::string x = number_text(g.y[k]);
        deck +=
            card("GW", {std::to_string(w.tag), std::to_string(w.segments), x, number_text(-g.h[k]),
                        "0", x, number_text(g.h[k]), "0", number_text(g.a[k])});
    }
    deck += card("GE", {"0"});
    deck += card("EX", {"0", std::to_string(plan.source_tag), std::to_string(plan.source_segment),
                        "0", "1", "0"});
    deck += card("FR", {"0", std::to_string(nec_frequency_count(sweep)), "0", "0",
                        frequency_text(sweep.start), frequency_text(sweep.increment)});
    deck += card("RP", {"0", "1", "2", "1000", "90", "0", "0", "180"});
    deck += card("EN", {});
    return deck;
}

}  // namespace argelon
