#include "argelon/nec/nec_deck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/argelon/nec/nec_test_support.h"

namespace argelon::testing {
namespace {

void expect_same_cards(const std::string& ours, std::string_view hand) {
    const std::vector<Card> a = data_cards(ours);
    const std::vector<Card> b = data_cards(hand);
    ASSERT_EQ(a.size(), b.size()) << ours;
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i + 1) + " " + b[i].mnemonic);
        EXPECT_EQ(a[i].mnemonic, b[i].mnemonic);
        ASSERT_EQ(a[i].fields.size(), b[i].fields.size());
        for (std::size_t f = 0; f < a[i].fields.size(); ++f) {
            // 7 significant digits, the precision of the unit factors.
            EXPECT_NEAR(a[i].fields[f], b[i].fields[f], 1E-6 * std::fabs(b[i].fields[f]))
                << "field " << f + 1;
        }
    }
}

TEST(NecDeckTest, ThinDipoleMatchesTheHandWrittenDeck) {
    expect_same_cards(nec_deck(thin_dipole(), kDipoleSweep), kDipoleDeck);
}

TEST(NecDeckTest, ThreeElementYagiMatchesTheHandWrittenDeck) {
    expect_same_cards(nec_deck(three_element_yagi(), kYagiSweep), kYagiDeck);
}

TEST(NecDeckTest, CardsEndWithCrLfAndCommentsStayUnder80Characters) {
    yagi::DesignRecord d = three_element_yagi();
    d.file_name = std::string(200, 'A') + "\t\x1b[2J.INP";
    const std::string deck = nec_deck(d, kYagiSweep);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < deck.size()) {
        const std::size_t end = deck.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        lines.push_back(deck.substr(start, end - start));
        start = end + 2;
    }
    // CM cards first, one CE card closing them, then no comment.
    std::size_t ce = 0;
    while (ce < lines.size() && lines[ce].rfind("CM ", 0) == 0) {
        ++ce;
    }
    ASSERT_LT(ce, lines.size());
    EXPECT_GE(ce, 1u);
    EXPECT_EQ(lines[ce].substr(0, 3), "CE ");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(line.find_first_of("\r\n\t\x1b"), std::string::npos) << line;
        if (i <= ce) {
            EXPECT_LT(line.size(), 80u) << line;
        } else {
            EXPECT_NE(line.substr(0, 2), "CM") << line;
            EXPECT_NE(line.substr(0, 2), "CE") << line;
        }
    }
}

struct SegmentCase {
    const char* what;
    double length;  // metres
    double highest_mhz;
    int per_half_wave;
    int expected;
};

class NecSegmentCountTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(NecSegmentCountTest, IsTheNearestOddNumberAndAtLeastThree) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(nec_segment_count(c.length, c.highest_mhz, c.per_half_wave), c.expected);
}

// Half wavelength at 14.35 MHz: 299.792458 / 14.35 / 2 = 10.44573 m.
INSTANTIATE_TEST_SUITE_P(Cases, NecSegmentCountTest,
                         ::testing::Values(
                             // 21 x 10.44573 / 10.44573 = 21 exactly (to rounding either side): 21.
                             SegmentCase{"half_wave", 10.44573, 14.35, 21, 21},
                             // 21 x 11.5 / 10.44573 = 23.12: between 23 and 25, 23 is nearer.
                             SegmentCase{"just_above_odd", 11.5, 14.35, 21, 23},
                             // 21 x 11.0 / 10.44573 = 22.11: 23 is nearer than 21.
                             SegmentCase{"just_above_even", 11.0, 14.35, 21, 23},
                             // 21 x 10.9 / 10.44573 = 21.91: 21 is nearer than 23.
                             SegmentCase{"just_below_even", 10.9, 14.35, 21, 21},
                             // A little over a full wave: 21 x 21.0 / 10.44573 = 42.22 -> 43.
                             SegmentCase{"full_wave", 21.0, 14.35, 21, 43},
                             // 21 x 0.5 / 10.44573 = 1.005 -> 1, raised to the minimum of 3.
                             SegmentCase{"short_stub", 0.5, 14.35, 21, 3},
                             // 3 per half wave on a half wave: 3; 101 on a half wave: 101.
                             SegmentCase{"fewest_per_half_wave", 10.44573, 14.35, 3, 3},
                             SegmentCase{"most_per_half_wave", 10.44573, 14.35, 101, 101}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(NecPlanTest, SourceSitsOnTheCentreSegmentOfTheDrivenElement) {
    const yagi::EngineGeometry yagi = yagi::derive_engine_geometry(three_element_yagi());
    const NecPlan plan = nec_plan(yagi, NecSweep{14.0, 0.05, 8, 31});
    ASSERT_EQ(plan.wires.size(), 3u);
    // 31 x 10.2108 / 10.44573 = 30.30 -> 31 segments on the driven element.
    EXPECT_EQ(plan.wires[1].segments, 31);
    EXPECT_EQ(plan.source_tag, 2);
    EXPECT_EQ(plan.source_segment, 16);
    for (std::size_t k = 0; k < plan.wires.size(); ++k) {
        EXPECT_EQ(plan.wires[k].tag, static_cast<int>(k + 1));
        EXPECT_EQ(plan.wires[k].segments % 2, 1);
    }
    const NecPlan dipole = nec_plan(yagi::derive_engine_geometry(thin_dipole()), kDipoleSweep);
    EXPECT_EQ(dipole.source_tag, 1);
    EXPECT_EQ(dipole.source_segment, 11);
}

TEST(NecPlanTest, TheSweepSetsTheFrequencyCountAndTheHighestFrequency) {
    EXPECT_EQ(nec_frequency_count(NecSweep{14.0, 0.0, 21, 21}), 1);  // as the sweep: one step
    EXPECT_EQ(nec_frequency_count(NecSweep{14.0, 0.02, 21, 21}), 21);
    EXPECT_DOUBLE_EQ(nec_highest_frequency(NecSweep{14.0, 0.02, 21, 21}), 14.4);
    EXPECT_DOUBLE_EQ(nec_highest_frequency(NecSweep{14.4, -0.02, 21, 21}), 14.4);
    const std::vector<Card> cards = data_cards(nec_deck(thin_dipole(), NecSweep{14.2, 0, 9, 21}));
    ASSERT_EQ(cards[3].mnemonic, "FR");
    EXPECT_EQ(cards[3].fields[1], 1.0);
}

struct RefusedCase {
    const char* what;
    int element;  // element whose text is changed (0: none)
    yagi::Column column;
    const char* text;
    NecSweep sweep;
    const char* message;
};

class NecDeckRefusesTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NecDeckRefusesTest, WithAMessageNamingTheFault) {
    const RefusedCase& c = GetParam();
    yagi::DesignRecord d = three_element_yagi();
    if (c.element > 0) {
        d.text(c.element, c.column) = c.text;
    }
    try {
        nec_deck(d, c.sweep);
        FAIL() << "no NecDeckError";
    } catch (const NecDeckError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NecDeckRefusesTest,
    ::testing::Values(
        RefusedCase{"no_diameter", 3, yagi::Column::Diameter, "", kYagiSweep,
                    "element 3 (Director # 1) has no diameter"},
        RefusedCase{"no_length", 1, yagi::Column::Length, "0", kYagiSweep,
                    "element 1 (Reflector) has no length"},
        RefusedCase{"negative_length", 2, yagi::Column::Length, "-33.5", kYagiSweep,
                    "element 2 (Driver) has no length"},
        RefusedCase{"same_position", 3, yagi::Column::Position, "8.5", kYagiSweep,
                    "element 2 (Driver) and element 3 (Director # 1) stand at the same position"},
        RefusedCase{"no_start", 0, yagi::Column::Length, "", NecSweep{0.0, 0.05, 8, 21},
                    "above 0 MHz"},
        RefusedCase{"sweep_below_zero", 0, yagi::Column::Length, "", NecSweep{1.0, -0.5, 3, 21},
                    "above 0 MHz"},
        RefusedCase{"too_few_segments", 0, yagi::Column::Length, "", NecSweep{14.0, 0.05, 8, 2},
                    "3 to 101"},
        RefusedCase{"too_many_segments", 0, yagi::Column::Length, "", NecSweep{14.0, 0.05, 8, 102},
                    "3 to 101"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace argelon::testing
