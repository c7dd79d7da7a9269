/*
 * Pins down the unit table SKELDO uses for each units code. The table gives the conversion
 * factors, the labels and the single-precision constants widened to double. The tests also cover
 * the lookup for unknown codes, the total-length formula, the positional element names and the two
 * W2PV algorithm constants. Expected values are the exact doubles of single-precision numbers, so
 * any change to a factor's precision shows up as an inequality.
 */
#include "skeldo/core/units.h"

#include <gtest/gtest.h>

#include <string>

#include "skeldo/core/taper_table.h"

namespace skeldo {
namespace {

// One row of expected values per units code, field for field as in SkeldoUnits.
struct UnitsCase {
    char code;
    double length_to_metres;
    double diameter_to_metres;
    double first_step;
    double second_step;
    double position_to_diameter;
    double diameter_to_length;
    double total_to_half;
    const char* length_label;
    const char* diameter_label;
    const char* word;
};

TEST(SkeldoUnitsTest, FactorsAreTheSinglePrecisionValuesOfTheTable) {
    // Single-precision values widened to double, as the program uses them.
    const UnitsCase cases[] = {
        {'E', 0.30480000376701355, 0.02539999969303608, 6.561678886413574, 1, 12, 0.0833333333333,
         0.15240000188350677, "ft.", "in.", "inches"},
        {'M', 1, 0.009999999776482582, 2, 1, 100, 0.009999999776482582, 0.5, "M", "Cm.",
         "centimeters"},
        {'I', 0.02539999969303608, 0.02539999969303608, 6.561678886413574, 12, 1, 1,
         0.01269999984651804, "in.", "in.", "inches"},
        {'C', 0.009999999776482582, 0.009999999776482582, 2, 100, 1, 1, 0.005, "Cm.", "Cm.",
         "centimeters"},
    };
    for (const UnitsCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.code));
        // Looking up by code gives the table entry, compared with exact equality since the factors
        // must keep their single-precision values.
        const SkeldoUnits& u = skeldo_units(c.code);
        EXPECT_EQ(u.length_to_metres, c.length_to_metres);
        EXPECT_EQ(u.diameter_to_metres, c.diameter_to_metres);
        EXPECT_EQ(u.total_first_step, c.first_step);
        EXPECT_EQ(u.total_second_step, c.second_step);
        EXPECT_EQ(u.position_to_diameter, c.position_to_diameter);
        EXPECT_EQ(u.diameter_to_length, c.diameter_to_length);
        EXPECT_EQ(u.total_to_half_metres, c.total_to_half);
        EXPECT_EQ(u.length_label, c.length_label);
        EXPECT_EQ(u.diameter_label, c.diameter_label);
        EXPECT_EQ(u.diameter_word, c.word);
    }
    // The lookup is case-sensitive: the lowercase code is not found, and an unknown code throws
    // rather than falling back to a default.
    EXPECT_EQ(find_skeldo_units('e'), nullptr);
    EXPECT_THROW(skeldo_units('X'), std::invalid_argument);
}

// For 'I' the total is 6.561679 (single) x 12 = 78.7401466... per metre of half-length, which
// differs from 2/0.0254 = 78.7401574...; for 'C' it is 2 x 100 = 200 exactly.
TEST(SkeldoUnitsTest, TotalLengthUsesTheConstantNotTwoOverAFoot) {
    // 6.561679 (single) x 12 inches per metre of half-length, not 2 / 0.0254.
    EXPECT_EQ(total_length_of_half(skeldo_units('I'), 1.0), 6.561678886413574 * 12);
    EXPECT_NE(total_length_of_half(skeldo_units('I'), 1.0), 2.0 / 0.0254);
    EXPECT_EQ(total_length_of_half(skeldo_units('C'), 1.0), 200.0);
}

TEST(SkeldoUnitsTest, ElementNames) {
    // Element 1 is the reflector and element 2 the driver. A lone director (n = 3) has no number;
    // otherwise directors are numbered j - 2, so 16 of 16 is # 14.
    EXPECT_EQ(skeldo_element_name(1, 5), "Reflector");
    EXPECT_EQ(skeldo_element_name(2, 5), "Driver");
    EXPECT_EQ(skeldo_element_name(3, 3), "Director");
    EXPECT_EQ(skeldo_element_name(3, 5), "Director # 1");
    EXPECT_EQ(skeldo_element_name(16, 16), "Director # 14");
    TaperTable t;
    t.n = 3;
    name_elements(t);
    EXPECT_EQ(t.element(3).name, "Director");
}

TEST(TaperTableTest, AlgorithmConstantsAndNames) {
    // The constants are single-precision values widened to double, as are the 0.875 in default
    // reference radius in metres.
    EXPECT_EQ(w2pv_constant(Algorithm::Original), 18.709400177001953);
    EXPECT_EQ(w2pv_constant(Algorithm::Modified), 11.029999732971191);
    EXPECT_EQ(method_name(Algorithm::Original), "Original W2PV");
    EXPECT_EQ(method_name(Algorithm::Modified), "Modified W2PV");
    EXPECT_EQ(kDefaultReferenceRadius, 0.011112499982118607);
    // Sized for 12 tubes and a plate section.
    EXPECT_EQ(TaperElement{}.sections.size(), 13u);
}

}  // namespace
}  // namespace skeldo
