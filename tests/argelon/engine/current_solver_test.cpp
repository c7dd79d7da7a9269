#include "argelon/engine/current_solver.h"

#include <gtest/gtest.h>

#include <complex>

#include "platform/system/run_time_error.h"
#include "tests/argelon/engine/engine_test_designs.h"
#include "tests/support/run_time_error.h"

namespace argelon::testing {
namespace {

using C = std::complex<double>;

C entry(const ImpedanceMatrix& m, int i, int j) {
    return i <= j ? C(m.re_at(i, j), m.im_at(i, j)) : C(m.re_at(j, i), m.im_at(j, i));
}
C current(const Currents& c, int e) {
    return {c.re[static_cast<std::size_t>(e)], c.im[static_cast<std::size_t>(e)]};
}

// max over rows of |(Z I - V)(i)|, against the size of the terms.
double relative_residual(const ImpedanceMatrix& z, const Currents& c) {
    double worst = 0.0;
    for (int i = 1; i <= z.n; ++i) {
        C sum = i == 2 ? C(-1.0, 0.0) : C(0.0, 0.0);
        double scale = 1.0;
        for (int j = 1; j <= z.n; ++j) {
            const C term = entry(z, i, j) * current(c, j);
            sum += term;
            scale = std::max(scale, std::abs(term));
        }
        worst = std::max(worst, std::abs(sum) / scale);
    }
    return worst;
}

TEST(CurrentSolverTest, TwoElementCurrentsSatisfyTheirEquations) {
    // Z(1,1) I(1) + Z(1,2) I(2) = 0 and Z(1,2) I(1) + Z(2,2) I(2) = 1.
    const auto g = geometry_of({{5.40, 0.0, 0.0111}, {5.10, 2.40, 0.0111}});
    ImpedanceMatrix m;
    fill_matrix(g, 14.2, m);
    const ImpedanceMatrix z = m;  // the solve destroys the matrix
    Currents c;
    solve_currents(m, c);
    const C first = entry(z, 1, 1) * current(c, 1) + entry(z, 1, 2) * current(c, 2);
    const C second = entry(z, 1, 2) * current(c, 1) + entry(z, 2, 2) * current(c, 2);
    EXPECT_LT(std::abs(first), 1e-14);
    EXPECT_LT(std::abs(second - 1.0), 1e-14);
}

TEST(CurrentSolverTest, FortyFourElementSolveLeavesNoResidual) {
    yagi::EngineGeometry g;
    g.n = 44;
    for (int e = 1; e <= 44; ++e) {
        const auto i = static_cast<std::size_t>(e);
        g.h[i] = e == 1 ? 0.505 : (e == 2 ? 0.49 : 0.47 - 0.0005 * e);
        g.y[i] = e == 1 ? 0.0 : 0.2 + 0.35 * (e - 2);
        g.a[i] = 0.003;
    }
    ImpedanceMatrix m;
    fill_matrix(g, 144.0, m);
    const ImpedanceMatrix z = m;
    Currents c;
    solve_currents(m, c);
    EXPECT_EQ(c.n, 44);
    EXPECT_LT(relative_residual(z, c), 1e-12);
}

TEST(CurrentSolverTest, FarApartPairFeedsLikeTheLoneDrivenElement) {
    const double f = 14.2;
    const double lambda = shortened_wavelength(f);
    const auto g = geometry_of({{lambda / 4, 0.0, 0.001}, {lambda / 4, 1e5 * lambda, 0.001}});
    ImpedanceMatrix m;
    fill_matrix(g, f, m);
    const SelfImpedance alone = self_impedance(lambda / 4, 0.001, f);
    Currents c;
    solve_currents(m, c);
    const ComplexValue feed = feed_impedance(c);
    EXPECT_NEAR(feed.re, alone.z.re, 1e-6);
    EXPECT_NEAR(feed.im, alone.z.im, 1e-6);
}

TEST(CurrentSolverTest, ZeroPivotAndZeroDrivenCurrentDivideByZero) {
    ImpedanceMatrix m;
    m.n = 2;
    m.re_at(1, 2) = 50.0;  // Z(1,1) = 0
    m.re_at(2, 2) = 70.0;
    Currents c;
    EXPECT_RUN_TIME_ERROR(solve_currents(m, c), yagi::kDivisionByZero);

    Currents none;
    none.n = 2;
    EXPECT_RUN_TIME_ERROR(feed_impedance(none), yagi::kDivisionByZero);
}

}  // namespace
}  // namespace argelon::testing
