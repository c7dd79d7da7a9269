/*
 * Turns a --vary text into the dimensions to optimize and carries values between the search and
 * the design. parse_vary yields sorted, unique references. make_variables reads each one's
 * starting value from the design texts and sets its bounds. Both apply_values overloads round
 * through as_stored first: one writes candidates into the engine geometry during the search, the
 * other writes the final values into the texts.
 */
#include "argelon/optimizer/variables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/core/number_text.h"

namespace argelon {

namespace {

// Five decimals, as the "#####.#####" mask of the design file writes them.
constexpr double kStoredScale = 100000.0;

void add_all(std::vector<VariableRef>& refs, int n, VariedDimension dimension) {
    // Positions start at element 2: element 1's position is never varied.
    for (int k = dimension == VariedDimension::Position ? 2 : 1; k <= n; ++k) {
        refs.push_back({k, dimension});
    }
}

VariableRef parse_item(std::string_view item, int n) {
    if (item.size() < 2 || (item[0] != 'L' && item[0] != 'P' && item[0] != 'l' && item[0] != 'p')) {
        throw VaryError("--vary takes lengths, positions, all or a list such as L3,L4,P5");
    }
    const std::string digits(item.substr(1));
    // At most three digits keeps atoi's result small. Digits are never empty here, because the
    // size test above ensures a character follows the letter.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) {
        throw VaryError("--vary: no element " + digits);
    }
    // Example: "p05" gives element 5's position.
    const int k = std::atoi(digits.c_str());
    if (k < 1 || k > n) {
        throw VaryError("--vary: the design has elements 1 to " + std::to_string(n));
    }
    const VariedDimension d =
        item[0] == 'L' || item[0] == 'l' ? VariedDimension::Length : VariedDimension::Position;
    if (d == VariedDimension::Position && k == 1) {
        throw VaryError("--vary: element 1's position never varies");
    }
    return {k, d};
}

// For the same element, length sorts before position. Equal references compare false both ways, so
// after sorting, unique drops duplicates such as "L3,L3".
bool in_order(const VariableRef& a, const VariableRef& b) {
    if (a.element != b.element) {
        return a.element < b.element;
    }
    return a.dimension == VariedDimension::Length && b.dimension == VariedDimension::Position;
}

}  // namespace

std::vector<VariableRef> parse_vary(std::string_view text, int n, bool keep_boom) {
    std::vector<VariableRef> refs;
    if (text == "lengths" || text == "all") {
        add_all(refs, n, VariedDimension::Length);
    }
    if (text == "positions" || text == "all") {
        add_all(refs, n, VariedDimension::Position);
    }
    if (refs.empty()) {
        std::size_t start = 0;
        // The <= lets the text after the last comma be parsed too. An empty text or a trailing
        // comma therefore hands parse_item an empty item, which it rejects.
        while (start <= text.size()) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            refs.push_back(parse_item(text.substr(start, comma - start), n));
            start = comma + 1;
        }
    }
    std::sort(refs.begin(), refs.end(), in_order);
    refs.erase(std::unique(refs.begin(), refs.end()), refs.end());
    if (keep_boom) {
        // With keep_boom the last element's position is removed, even when the text named it
        // explicitly.
        std::erase(refs, VariableRef{n, VariedDimension::Position});
    }
    if (refs.empty()) {
        throw VaryError("--vary leaves nothing to vary");
    }
    return refs;
}

std::string variable_name(const VariableRef& ref) {
    return (ref.dimension == VariedDimension::Length ? "L" : "P") + std::to_string(ref.element);
}

std::vector<Variable> make_variables(const yagi::DesignRecord& design,
                                     const std::vector<VariableRef>& refs, double fraction) {
    std::vector<Variable> variables;
    for (const VariableRef& ref : refs) {
        const yagi::ElementTexts& e = design.element(ref.element);
        // Starting values are rounded as stored, so the bounds derive from what the file keeps.
        const double v = as_stored(
            yagi::value(ref.dimension == VariedDimension::Length ? e.length : e.position));
        // A zero start would give zero-width bounds.
        if (v == 0.0) {
            continue;
        }
        const double a = v * (1.0 - fraction);
        const double b = v * (1.0 + fraction);
        // min and max keep the bounds ordered for negative values. Example: v = -2 with fraction
        // 0.1 gives a = -1.8 and b = -2.2, so the range is -2.2 to -1.8.
        variables.push_back({ref, v, std::min(a, b), std::max(a, b)});
    }
    return variables;
}

double as_stored(double value) {
    // Example: 12.3456789 becomes 12.34568.
    return std::nearbyint(value * kStoredScale) / kStoredScale;
}

void apply_values(const yagi::DesignRecord& design, const std::vector<Variable>& variables,
                  const double* values, yagi::EngineGeometry& geometry) {
    const yagi::UnitSystem& u = *design.units;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const VariableRef& ref = variables[i].ref;
        const auto k = static_cast<std::size_t>(ref.element);
        const double v = as_stored(values[i]);
        if (ref.dimension == VariedDimension::Length) {
            // Lengths go into h scaled by the half-length factor, and positions into y by the
            // position factor. Elements not named keep the derived values.
            geometry.h[k] = v * u.half_length_factor;
        } else {
            geometry.y[k] = v * u.position_factor;
        }
    }
}

void apply_values(const std::vector<Variable>& variables, const std::vector<double>& values,
                  yagi::DesignRecord& design) {
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const VariableRef& ref = variables[i].ref;
        yagi::ElementTexts& e = design.element(ref.element);
        (ref.dimension == VariedDimension::Length ? e.length : e.position) =
            yagi::numtext(as_stored(values[i]));
    }
}

}  // namespace argelon
