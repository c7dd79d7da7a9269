#include "skeldo/core/tip_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/number_text.h"
#include "skeldo/core/w2pv.h"
#include "tests/skeldo/core/taper_fixtures.h"

namespace skeldo {
namespace {

using test::inch_radius;
using test::one_element;
using test::worked_example;

TEST(TipSearchTest, OneSectionOfTheReferenceDiameter) {
    // The first coarse step already gives e = T; the fine stage starts from
    // T / 1.01 and needs ten steps of 1.001 to pass T again: twelve
    // evaluations, tip T x 1.001^10 / 1.01 (the documented case).
    TaperTable t = one_element('M', 14.2, {{0.0, 0.875}});
    const double target = 2.0;
    const TipSearchResult r = tip_search(t, 1, target);
    EXPECT_EQ(r.evaluations, 12);
    const double expected =
        target * std::pow(static_cast<double>(1.001f), 10) / static_cast<double>(1.01f);
    EXPECT_NEAR(r.tip_length, expected, 1e-14);
    EXPECT_EQ(t.element(1).section(1).length, r.tip_length);
    EXPECT_EQ(r.physical_half_length, r.tip_length);
}

TEST(TipSearchTest, InverseOfTheWorkedExample) {
    // Typing the worked example's equivalent total length back as the target
    // finds the 2.4 m tip again on the 0.1% grid: 2.401359... m (7.878... ft)
    // after seven evaluations (the documented figures; digits from an
    // independent double-precision run of the same search).
    TaperTable example = worked_example();
    store_equivalent(example, 1, w2pv_equivalent(example, 1));
    const double typed_total = yagi::value(example.element(1).equivalent_length_text);
    const double target = typed_total * static_cast<double>(0.1524f);

    TaperTable t = worked_example();
    t.element(1).section(2).length = 0.0;  // the search never reads the old tip
    const TipSearchResult r = tip_search(t, 1, target);
    EXPECT_EQ(r.evaluations, 7);
    EXPECT_NEAR(r.tip_length, 2.401359472835235, 1e-9);
    EXPECT_NEAR(r.tip_length / static_cast<double>(0.3048f), 7.878475863375688, 1e-8);
    EXPECT_NEAR(r.physical_half_length, 0.5 + r.tip_length, 1e-15);
    // The tip found is the shortest on the fine grid that reaches the target.
    EXPECT_GE(w2pv_equivalent(t, 1), target);
    t.element(1).section(2).length = r.tip_length / static_cast<double>(1.001f);
    EXPECT_LT(w2pv_equivalent(t, 1), target);
}

TEST(TipSearchTest, AThinnerTaperFindsAShorterTip) {
    // 0.5 in tubes against a 0.875 in reference are electrically longer: the
    // first tip tried overshoots a little, the fine stage still starts below
    // the target and finds a tip shorter than the physical remainder.
    TaperTable t = one_element('E', 14.2, {{0.5, 0.5}, {0.0, 0.5}});
    const double target = 2.87;
    const TipSearchResult r = tip_search(t, 1, target);
    EXPECT_LT(r.tip_length, target - 0.5);
    EXPECT_GE(w2pv_equivalent(t, 1), target);
    t.element(1).section(2).length = r.tip_length / static_cast<double>(1.001f);
    EXPECT_LT(w2pv_equivalent(t, 1), target);
}

struct FailingCase {
    const char* what;
    TaperTable table;
    double target;
};

TEST(TipSearchTest, StopsWithAnErrorInsteadOfAWrongTipOrAnEndlessSearch) {
    const FailingCase cases[] = {
        // The inner sections alone are as long as the wanted half-length.
        {"no room", one_element('E', 14.2, {{2.9, 1.25}, {0.0, 0.875}}), 2.9},
        {"inner longer", one_element('E', 14.2, {{3.0, 1.25}, {0.0, 0.875}}), 2.9},
        // 0.25 in tubes against a 2 in reference: 6% too long at the first
        // tip, so even the first fine step is past the target.
        {"overshoot", one_element('E', 14.2, {{0.5, 0.25}, {0.0, 0.25}}, 2.0), 2.87},
        // A tip of 8 m diameter has a negative impedance term at 14.2 MHz:
        // lengthening it makes the element electrically shorter, for ever.
        {"never reaches", one_element('E', 14.2, {{0.0, 8.0 / 0.0254}}), 2.0},
    };
    for (const FailingCase& c : cases) {
        TaperTable t = c.table;
        EXPECT_THROW(tip_search(t, 1, c.target), TipSearchError) << c.what;
    }
}

TEST(TipSearchTest, TheEndlessSearchStopsAtTheEvaluationLimit) {
    TaperTable t = one_element('E', 14.2, {{0.0, 8.0 / 0.0254}});
    try {
        tip_search(t, 1, 2.0);
        FAIL() << "no error";
    } catch (const TipSearchError& e) {
        EXPECT_NE(std::string(e.what()).find("10000"), std::string::npos) << e.what();
    }
}

TEST(TipSearchTest, ThePollIsAskedBeforeEveryEvaluationAndCanStopTheSearch) {
    // The documented one-section case takes twelve evaluations: the poll is
    // asked twelve times, and a poll that says stop at its fifth question
    // ends the search after four.
    int asked = 0;
    TaperTable t = one_element('M', 14.2, {{0.0, 0.875}});
    const TipSearchResult r = tip_search(t, 1, 2.0, [&asked] {
        ++asked;
        return true;
    });
    EXPECT_EQ(asked, r.evaluations);
    EXPECT_EQ(asked, 12);
    asked = 0;
    EXPECT_THROW(tip_search(t, 1, 2.0, [&asked] { return ++asked < 5; }), TipSearchStopped);
    EXPECT_EQ(asked, 5);
}

}  // namespace
}  // namespace skeldo
