// What --vary names, the bounds around the starting values, and the values
// written into the geometry and the texts as the design file keeps them.
#include "argelon/optimizer/variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "tests/support/case_name.h"

namespace argelon {
namespace {

constexpr VariedDimension L = VariedDimension::Length;
constexpr VariedDimension P = VariedDimension::Position;

struct VaryCase {
    std::string name;
    std::string text;
    bool keep_boom;
    std::vector<VariableRef> refs;
};

class ParseVary : public ::testing::TestWithParam<VaryCase> {};

TEST_P(ParseVary, NamesTheDimensions) {
    const VaryCase& c = GetParam();
    EXPECT_EQ(parse_vary(c.text, 4, c.keep_boom), c.refs);
}

INSTANTIATE_TEST_SUITE_P(
    Optimizer, ParseVary,
    ::testing::Values(
        VaryCase{"Lengths", "lengths", false, {{1, L}, {2, L}, {3, L}, {4, L}}},
        // Element 1's position never varies.
        VaryCase{"Positions", "positions", false, {{2, P}, {3, P}, {4, P}}},
        VaryCase{"PositionsKeepingTheBoom", "positions", true, {{2, P}, {3, P}}},
        VaryCase{"All", "all", false, {{1, L}, {2, L}, {2, P}, {3, L}, {3, P}, {4, L}, {4, P}}},
        // A list comes out in element order, each dimension once.
        VaryCase{"List", "P4,L3,l3,p2", false, {{2, P}, {3, L}, {4, P}}},
        VaryCase{"ListKeepingTheBoom", "L4,P4", true, {{4, L}}}),
    yagi::test::CaseName{});

TEST(ParseVaryTest, RefusesWhatItCannotVary) {
    for (const char* text : {"", "P1", "L0", "L5", "X3", "L", "L3,,L4", "L3x", "sizes"}) {
        EXPECT_THROW(parse_vary(text, 4, false), VaryError) << text;
    }
    // The last position alone, kept: nothing is left.
    EXPECT_THROW(parse_vary("P4", 4, true), VaryError);
}

yagi::DesignRecord three_element() {
    yagi::DesignRecord d;
    d.n = 3;
    d.element(1) = {"35.6", "0", ".875"};
    d.element(2) = {"33.5", "8.5", ".875"};
    d.element(3) = {"31.6", "17", ".875"};
    return d;
}

TEST(VariablesTest, BoundsAreTheFractionEitherWayAndZeroStaysOut) {
    yagi::DesignRecord d = three_element();
    d.element(3).position = "-17";  // a negative position keeps lower below upper
    d.element(2).position = "0";
    const std::vector<Variable> v = make_variables(d, {{1, L}, {2, P}, {3, P}}, 0.1);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].ref, (VariableRef{1, L}));
    EXPECT_EQ(v[0].start, 35.6);
    EXPECT_DOUBLE_EQ(v[0].lower, 35.6 * 0.9);
    EXPECT_DOUBLE_EQ(v[0].upper, 35.6 * 1.1);
    EXPECT_DOUBLE_EQ(v[1].lower, -17 * 1.1);
    EXPECT_DOUBLE_EQ(v[1].upper, -17 * 0.9);
}

TEST(VariablesTest, ValuesGoInAsTheFileKeepsThem) {
    const yagi::DesignRecord d = three_element();
    const std::vector<Variable> v = make_variables(d, {{2, L}, {3, P}}, 0.1);
    const double values[] = {33.1234567, 17.5000049};
    yagi::EngineGeometry g = yagi::derive_engine_geometry(d);
    apply_values(d, v, values, g);
    // The same as the texts the file would hold: 33.12346 ft. and 17.5 ft.
    yagi::DesignRecord stored = d;
    stored.element(2).length = "33.12346";
    stored.element(3).position = "17.5";
    const yagi::EngineGeometry expected = yagi::derive_engine_geometry(stored);
    EXPECT_EQ(g.h[2], expected.h[2]);
    EXPECT_EQ(g.y[3], expected.y[3]);
    EXPECT_EQ(g.h[1], expected.h[1]);

    yagi::DesignRecord texts = d;
    apply_values(v, {values[0], values[1]}, texts);
    EXPECT_EQ(yagi::value(texts.element(2).length), 33.12346);
    EXPECT_EQ(yagi::value(texts.element(3).position), 17.5);
    EXPECT_EQ(texts.element(1).length, "35.6");
}

}  // namespace
}  // namespace argelon
