#include "skeldo/core/element_results.h"

#include <gtest/gtest.h>

#include "common/core/number_text.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/file_taper.h"
#include "skeldo/core/w2pv.h"
#include "tests/skeldo/core/taper_fixtures.h"

namespace skeldo {
namespace {

using test::inch_radius;

TEST(ElementResultsTest, TheWorkedExampleAsTheScreenShowsIt) {
    // About 18.8 ft and 0.272 wavelengths (the documented example).
    TaperTable t = test::worked_example();
    store_equivalent(t, 1, w2pv_equivalent(t, 1));
    EXPECT_EQ(equivalent_lines(t, 1),
              (std::vector<std::string>{
                  "Equivalent Cylindrical Diameter =  0.8750 in.",
                  "Equivalent Cylindrical Length End to End =   18.835 ft. or 0.27193 W/L"}));
    // Physical 2.9 m: 2.9 x 6.561679 = 19.029 ft; through the boom a 2 in boom
    // adds 2/12 ft.
    store_total_length(t, 1, 2.0);
    EXPECT_EQ(total_length_line(t, 1), "Total Tapered Element Length End to End =   19.029 ft.");
    t.element(1).through_boom = true;
    store_total_length(t, 1, 2.0);
    EXPECT_EQ(total_length_line(t, 1),
              "Total Tapered Element Length End to End =   19.196 ft. (Includes boom dia.)");
}

TEST(FileTaperTest, AnElementOfALoadedDesignIsItsOwnReference) {
    // The worked example's equivalent total typed into a design file: the
    // search finds its 2.4 m tip again after seven evaluations.
    TaperTable example = test::worked_example();
    store_equivalent(example, 1, w2pv_equivalent(example, 1));
    SkeldoDesign d = parse_argelon_file(" 1\r\nE\r\n" + example.element(1).equivalent_length_text +
                                            "\r\n0\r\n.875\r\nX\r\n01-01-2000\r\n",
                                        'E');
    TaperTable& t = d.table;
    // An 18.8 ft element taken for a reflector guesses 24.95 MHz; the example
    // is at 14.2.
    EXPECT_EQ(t.frequency, 24.95);
    set_frequency(t, 14.2);
    TaperElement& e = t.element(1);
    e.section_count = 2;
    e.section(1) = {0.5, inch_radius(1.25)};
    e.section(2) = {0.0, inch_radius(0.875)};
    const TipSearchResult r = taper_file_element(t, 1, 0.0);
    EXPECT_EQ(r.evaluations, 7);
    EXPECT_NEAR(r.tip_length, 2.401359472835235, 1e-9);  // as the tip search test
    EXPECT_EQ(t.reference_radius, inch_radius(0.875));
    // Feet to metres (x 0.1524) and back (x 6.561679) in single-precision
    // factors: about one part in ten million off.
    EXPECT_NEAR(yagi::value(e.equivalent_length_text),
                yagi::value(example.element(1).equivalent_length_text), 1e-5);
    EXPECT_EQ(e.total_length_text,
              yagi::numtext(r.physical_half_length * static_cast<double>(6.561679f)));
}

}  // namespace
}  // namespace skeldo
