#include "argelon/engine/vswr.h"

#include <gtest/gtest.h>

#include <complex>

#include "platform/system/run_time_error.h"
#include "tests/support/run_time_error.h"

namespace argelon {
namespace {

struct Step {
    double f, r, x;
};

SweepTable table_of(std::initializer_list<Step> steps) {
    SweepTable t;
    for (const Step& s : steps) {
        ++t.n;
        t.row(t.n) = SweepRow{s.f, s.r, s.x, 0.0, 0.0};
    }
    return t;
}

TEST(VswrTest, WorkedExampleMatchesAtTheCentre) {
    // Worked figure: 38.58 - j46.59 at the centre gives Rp about 94.8 ohms and a
    // parallel reactance of about -j78.5, tuned out by +78.5.
    SweepTable sweep = table_of({{14.0, 30.0, -60.0}, {14.2, 38.58, -46.59}, {14.4, 45.0, -30.0}});
    ResultTable results;
    results.n = 3;
    const VswrSummary v = compute_vswr(sweep, results, 2);
    EXPECT_NEAR(v.normalized_radiation_resistance, 94.8, 0.05);
    EXPECT_NEAR(v.tuning_reactance, 78.5, 0.05);
    EXPECT_EQ(v.centre_frequency, 14.2);
    EXPECT_EQ(results.row(2).vswr, 1.0);
    EXPECT_NEAR(sweep.row(2).matched_r, v.normalized_radiation_resistance, 1e-9);
    EXPECT_NEAR(sweep.row(2).matched_x, 0.0, 1e-9);

    // Every step: the feed in parallel with j Xs, Xs = Xt scaled away from the
    // centre, against Rp (independent calculation with complex numbers).
    for (int i = 1; i <= 3; ++i) {
        const SweepRow& row = sweep.row(i);
        const double xs = i < 2 ? v.tuning_reactance * 14.2 / row.frequency
                                : v.tuning_reactance * row.frequency / 14.2;
        const std::complex<double> z(row.feed_r, row.feed_x);
        const std::complex<double> shunt(0.0, xs);
        const std::complex<double> matched = z * shunt / (z + shunt);
        EXPECT_NEAR(row.matched_r, matched.real(), 1e-9) << i;
        EXPECT_NEAR(row.matched_x, matched.imag(), 1e-9) << i;
        const double rp = v.normalized_radiation_resistance;
        const double rho = std::abs(matched - rp) / std::abs(matched + rp);
        if (i != 2) {
            EXPECT_NEAR(results.row(i).vswr, (1 + rho) / (1 - rho), 1e-9) << i;
            EXPECT_GT(results.row(i).vswr, 1.0);
        }
    }
}

TEST(VswrTest, SignOfTheCentreReactanceSetsTheSignOfTheShunt) {
    SweepTable a = table_of({{14.0, 38.58, -46.59}, {14.1, 40.0, -40.0}});
    SweepTable b = table_of({{14.0, 38.58, 46.59}, {14.1, 40.0, -40.0}});
    ResultTable results;
    results.n = 2;
    const VswrSummary va = compute_vswr(a, results, 1);
    const VswrSummary vb = compute_vswr(b, results, 1);
    EXPECT_EQ(va.normalized_radiation_resistance, vb.normalized_radiation_resistance);
    EXPECT_EQ(va.tuning_reactance, -vb.tuning_reactance);
}

TEST(VswrTest, DegenerateCentresAndStepsRaiseTheRunTimeError) {
    struct Case {
        const char* what;
        SweepTable sweep;
    };
    const Case cases[] = {
        {"Rc = 0", table_of({{14.0, 30.0, -20.0}, {14.2, 0.0, -46.59}})},
        {"Xc = 0", table_of({{14.0, 30.0, -20.0}, {14.2, 38.58, 0.0}})},
        {"reflection coefficient 1", table_of({{14.0, 0.0, -20.0}, {14.2, 38.58, -46.59}})},
    };
    for (const Case& c : cases) {
        SweepTable sweep = c.sweep;
        ResultTable results;
        results.n = 2;
        EXPECT_RUN_TIME_ERROR(compute_vswr(sweep, results, 2), yagi::kDivisionByZero) << c.what;
    }
}

}  // namespace
}  // namespace argelon
