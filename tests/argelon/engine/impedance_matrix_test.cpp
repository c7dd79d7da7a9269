#include "argelon/engine/impedance_matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "argelon/engine/sine_cosine_integrals.h"
#include "platform/system/run_time_error.h"
#include "tests/argelon/engine/engine_test_designs.h"
#include "tests/support/run_time_error.h"

namespace argelon::testing {
namespace {

TEST(SineCosineIntegralsTest, MatchTabulatedValues) {
    // Si and Ci to 10 digits from Abramowitz and Stegun, table 5.1 (0.999 from
    // the full power series): the short series below 1 holds them to 1e-5, the
    // rational approximations above 1 with their given coefficients to 2e-4.
    struct Case {
        double x, si, ci;
    };
    for (const Case& c :
         {Case{0.1, 0.0999444611, -1.7278683866}, Case{0.5, 0.4931074180, -0.1777840788},
          Case{0.999, 0.9452414488, 0.3368629293},  // last point of the series
          Case{1.0, 0.9460830704, 0.3374039229}, Case{2.0, 1.6054129768, 0.4229808288},
          Case{5.0, 1.5499312584, -0.1900297497}, Case{10.0, 1.6583475942, -0.0454564330}}) {
        const SineCosineIntegrals r = sine_cosine_integrals(c.x);
        const double tolerance = c.x < 1.0 ? 1e-5 : 2e-4;
        EXPECT_NEAR(r.si, c.si, tolerance) << "x = " << c.x;
        EXPECT_NEAR(r.ci, c.ci, tolerance) << "x = " << c.x;
    }
}

TEST(SineCosineIntegralsTest, ZeroIsTheLogarithmOfZero) {
    EXPECT_RUN_TIME_ERROR(sine_cosine_integrals(0.0), yagi::kIllegalFunctionCall);
}

TEST(SelfImpedanceTest, ThinHalfWaveDipole) {
    // Worked figure: h a quarter of the shortened wavelength, a = 1 mm at 14.2 MHz.
    const double f = 14.2;
    const SelfImpedance z = self_impedance(shortened_wavelength(f) / 4.0, 0.001, f);
    EXPECT_NEAR(z.z.re, 73.5, 0.05);
    EXPECT_NEAR(z.z.im, 44.9, 0.05);
    // r = 0.001 f / 298.2939, K = 1.00132 + 4.21 r - 216.613 r^2 (by hand).
    const double r = 0.001 * f / 298.2939;
    EXPECT_DOUBLE_EQ(z.wave_number,
                     6.283185308 * f * (1.00132 + 4.21 * r - 216.613 * r * r) / 298.2939);
}

TEST(MutualImpedanceTest, ParallelHalfWaveDipoles) {
    // Worked figures: 0.2 shortened wavelengths apart about 51.7 - j18.9 ohms,
    // 0.1 apart about 67.8 + j7.6.
    const double f = 14.2;
    const double lambda = shortened_wavelength(f);
    struct Case {
        double spacing, re, im;
    };
    for (const Case& c : {Case{0.2, 51.7, -18.9}, Case{0.1, 67.8, 7.6}}) {
        const auto g =
            geometry_of({{lambda / 4, 0.0, 0.001}, {lambda / 4, c.spacing * lambda, 0.001}});
        ImpedanceMatrix m;
        fill_matrix(g, f, m);
        EXPECT_NEAR(m.re_at(1, 2), c.re, 0.06) << c.spacing;  // figures to one decimal
        EXPECT_NEAR(m.im_at(1, 2), c.im, 0.06) << c.spacing;
    }
}

TEST(ImpedanceMatrixTest, PackedRowsHoldTheUpperTriangle) {
    EXPECT_EQ(packed_index(1, 1, 44), 1);
    EXPECT_EQ(packed_index(1, 44, 44), 44);
    EXPECT_EQ(packed_index(2, 2, 44), 45);
    EXPECT_EQ(packed_index(3, 3, 44), 44 + 43 + 1);
    EXPECT_EQ(packed_index(44, 44, 44), kMaxMatrixEntries);

    const auto g = three_element_yagi();
    ImpedanceMatrix m;
    fill_matrix(g, 14.2, m);
    for (int i = 1; i <= 3; ++i) {
        const SelfImpedance s = self_impedance(g.h[static_cast<std::size_t>(i)],
                                               g.a[static_cast<std::size_t>(i)], 14.2);
        EXPECT_DOUBLE_EQ(m.re[static_cast<std::size_t>(packed_index(i, i, 3))], s.z.re);
        EXPECT_DOUBLE_EQ(m.im[static_cast<std::size_t>(packed_index(i, i, 3))], s.z.im);
    }
    for (auto [i, j] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}}) {
        const ComplexValue z = mutual_impedance(g, m.phases, m.wave_number, i, j);
        EXPECT_EQ(m.re_at(i, j), z.re);
        EXPECT_EQ(m.im_at(i, j), z.im);
    }
}

TEST(ImpedanceMatrixTest, TheLastElementFixesTheWaveNumberOfEveryMutualImpedance) {
    auto g = three_element_yagi();
    g.a[1] = 0.02;  // reflector thicker than the rest
    ImpedanceMatrix before;
    fill_matrix(g, 14.2, before);
    EXPECT_EQ(before.wave_number, element_wave_number(g.a[3], 14.2));

    g.a[3] = 0.005;  // only the director's diameter changes
    ImpedanceMatrix after;
    fill_matrix(g, 14.2, after);
    EXPECT_EQ(after.wave_number, element_wave_number(0.005, 14.2));
    EXPECT_EQ(after.re_at(1, 1), before.re_at(1, 1));  // self impedances use their own k
    EXPECT_EQ(after.re_at(2, 2), before.re_at(2, 2));
    EXPECT_NE(after.re_at(1, 2), before.re_at(1, 2));  // mutual ones take element N's
    EXPECT_NE(after.im_at(1, 2), before.im_at(1, 2));
}

TEST(ImpedanceMatrixTest, EachPairIsIntegratedAlongTheLowerNumberedElement) {
    const auto g = three_element_yagi();
    ImpedanceMatrix m;
    fill_matrix(g, 14.2, m);
    const ComplexValue along_1 = mutual_impedance(g, m.phases, m.wave_number, 1, 2);
    const ComplexValue along_2 = mutual_impedance(g, m.phases, m.wave_number, 2, 1);
    EXPECT_EQ(m.re_at(1, 2), along_1.re);
    EXPECT_NE(along_1.re, along_2.re);  // different lengths: the two orders differ
    EXPECT_NEAR(along_1.re, along_2.re, 0.5);
}

TEST(ImpedanceMatrixTest, DegenerateDesignsRaiseTheRunTimeError) {
    const double f = 14.2;
    const double lambda = shortened_wavelength(f);
    auto whole = three_element_yagi();
    // An element the engine sees as exactly one wavelength long: sin(k h) = 0.
    const double f_whole = whole_wavelength_frequency(whole.h[2], whole.a[2], 20.0, 35.0);
    struct Case {
        const char* what;
        yagi::EngineGeometry g;
        double f;
        int error;
    };
    const Case cases[] = {
        {"two elements at one position",
         geometry_of({{5.4, 0.0, 0.01}, {5.1, 2.4, 0.01}, {4.9, 2.4, 0.01}}), f,
         yagi::kDivisionByZero},
        {"zero radius", geometry_of({{5.4, 0.0, 0.01}, {5.1, 2.4, 0.0}}), f,
         yagi::kIllegalFunctionCall},
        {"whole-wavelength element", whole, f_whole, yagi::kDivisionByZero},
        {"zero length", geometry_of({{5.4, 0.0, 0.01}, {0.0, 2.4, 0.01}}), f,
         yagi::kDivisionByZero},
        {"zero frequency", geometry_of({{lambda / 4, 0.0, 0.01}, {lambda / 4, 2.4, 0.01}}), 0.0,
         yagi::kDivisionByZero},
        {"negative frequency", three_element_yagi(), -14.2, yagi::kIllegalFunctionCall},
    };
    for (const Case& c : cases) {
        ImpedanceMatrix m;
        EXPECT_RUN_TIME_ERROR(fill_matrix(c.g, c.f, m), c.error) << c.what;
    }
}

}  // namespace
}  // namespace argelon::testing
