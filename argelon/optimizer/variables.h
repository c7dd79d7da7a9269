#pragma once
// What the optimizer varies: element lengths and positions in the design's
// units, each within a band of per cent around its starting value, written into
// the design as its file keeps them (five decimals).
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/design_record.h"

namespace argelon {

enum class VariedDimension { Length, Position };

struct VariableRef {
    int element = 0;  // 1..N
    VariedDimension dimension = VariedDimension::Length;

    bool operator==(const VariableRef&) const = default;
};

// A --vary text that names nothing it can vary; what() says why.
class VaryError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// "lengths", "positions", "all" or a list such as "L3,L4,P5" (length or
// position of element k) for a design of n elements. Element 1's position never
// varies; with `keep_boom` neither does the last element's. Each dimension is
// named once, in element order, lengths before positions of the same element.
// Throws VaryError.
std::vector<VariableRef> parse_vary(std::string_view text, int n, bool keep_boom);

// "L3" or "P5".
std::string variable_name(const VariableRef& ref);

struct Variable {
    VariableRef ref;
    double start = 0.0;  // in the design's length unit
    double lower = 0.0;
    double upper = 0.0;
};

// The variables with their starting values from the design's texts and bounds
// of `fraction` either way. A dimension that starts at 0 cannot move and is
// left out.
std::vector<Variable> make_variables(const yagi::DesignRecord& design,
                                     const std::vector<VariableRef>& refs, double fraction);

// A value as the design file keeps it: rounded to five decimals.
double as_stored(double value);

// Writes the values (as stored) into the geometry derived from the design's
// texts, with the design's unit factors.
void apply_values(const yagi::DesignRecord& design, const std::vector<Variable>& variables,
                  const double* values, yagi::EngineGeometry& geometry);
// Writes the values (as stored) into the design's texts.
void apply_values(const std::vector<Variable>& variables, const std::vector<double>& values,
                  yagi::DesignRecord& design);

}  // namespace argelon
