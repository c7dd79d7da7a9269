#include "common/core/design_record.h"

#include <gtest/gtest.h>

namespace yagi {
namespace {

TEST(ElementNameTest, NamesFollowTheElementOrder) {
    struct Case {
        int k, n;
        double driven;
        const char* name;
        const char* label;
    };
    const Case cases[] = {
        {1, 3, 4.5, "Reflector", "Ref"},
        {2, 3, 4.5, "Driver", "Drv"},
        {3, 3, 4.5, "Director # 1", "Dir"},
        {44, 44, 4.5, "Director # 42", "Dir"},
        // A 2-element design with the parasitic element in front of the driven one.
        {1, 2, -4, "Director", "Dir"},
        {1, 2, 4, "Reflector", "Ref"},
        {1, 3, -4, "Reflector", "Ref"},
        {2, 2, -4, "Driver", "Drv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(element_name(c.k, c.n, c.driven), c.name) << c.k << " of " << c.n;
        EXPECT_EQ(element_short_label(c.k, c.n, c.driven), c.label) << c.k << " of " << c.n;
    }
}

TEST(ElementNameTest, FollowsTheDrivenPositionText) {
    DesignRecord d;
    d.n = 2;
    d.element(2).position = "-4";
    EXPECT_EQ(element_name(d, 1), "Director");
    d.element(2).position = "4";
    EXPECT_EQ(element_name(d, 1), "Reflector");
}

TEST(UnitsTest, SetUnitsKeepsUnknownCodesButNotTheirFactors) {
    DesignRecord d;
    EXPECT_EQ(d.units->code, 'E');
    set_units(d, "M");
    EXPECT_EQ(d.units_code, "M");
    EXPECT_EQ(d.units->length_label, "M");
    EXPECT_EQ(d.units->diameter_label, "Cm.");
    EXPECT_EQ(d.units->default_diameter, "2.2225");
    set_units(d, "i");  // matched exactly: lower case is not a units code
    EXPECT_EQ(d.units_code, "i");
    EXPECT_EQ(d.units->code, 'M');
    EXPECT_EQ(find_units("EE"), nullptr);
    EXPECT_EQ(padded_menu_text(*find_units("C")), "Cm. / Cm.      ");
    EXPECT_EQ(padded_menu_text(*find_units("I")), "Inches / Inches");
}

TEST(GeometryTest, DerivesMetresWithTheFactorsInForce) {
    DesignRecord d;
    d.n = 3;
    d.element(1) = {"36", "7", "1"};   // element 1's position is always 0
    d.element(2) = {"34", "4.5", ""};  // an empty diameter gives radius 0
    d.element(3) = {"31", "9", "0.75"};
    EngineGeometry g = derive_engine_geometry(d);
    // Factors are single-precision values widened to double.
    EXPECT_DOUBLE_EQ(g.h[1], 36 * static_cast<double>(0.1524f));
    EXPECT_NEAR(g.h[1], 5.4864, 1e-6);
    EXPECT_EQ(g.y[1], 0.0);
    EXPECT_DOUBLE_EQ(g.y[2], 4.5 * 0.30480000376701355);
    EXPECT_EQ(g.a[2], 0.0);
    EXPECT_DOUBLE_EQ(g.a[3], 0.75 * static_cast<double>(0.0127f));
    EXPECT_DOUBLE_EQ(g.wavelength_constant, 983.573);

    set_units(d, "M");
    g = derive_engine_geometry(d);
    EXPECT_DOUBLE_EQ(g.h[1], 18.0);
    EXPECT_DOUBLE_EQ(g.y[3], 9.0);
    EXPECT_DOUBLE_EQ(g.a[3], 0.75 / 200);
    EXPECT_DOUBLE_EQ(g.wavelength_constant, 299.793);

    set_units(d, "C");
    EXPECT_DOUBLE_EQ(derive_engine_geometry(d).y[3], 0.09);
    set_units(d, "I");
    EXPECT_DOUBLE_EQ(derive_engine_geometry(d).y[3], 9 * static_cast<double>(0.0254f));
    EXPECT_DOUBLE_EQ(derive_engine_geometry(d).wavelength_constant, 11802.876);
}

TEST(DesignRecordTest, ClearEmptiesEverything) {
    DesignRecord d;
    d.n = 5;
    d.file_name = "BEAM.INP";
    d.element(44).diameter = "1";
    d.element(1).length = "2";
    clear_element_table(d);
    EXPECT_EQ(d.n, 0);
    EXPECT_TRUE(d.file_name.empty());
    EXPECT_TRUE(d.element(44).diameter.empty());
    EXPECT_TRUE(d.element(1).length.empty());
}

}  // namespace
}  // namespace yagi
