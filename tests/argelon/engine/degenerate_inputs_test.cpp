// Degenerate designs and inputs through every engine entry point: each either
// raises the run-time error that abandons the command or comes out as a normal
// case whose every number is finite (nothing NaN or infinite reaches a table).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "argelon/engine/analysis.h"
#include "argelon/engine/band_setup.h"
#include "argelon/engine/pattern_grid.h"
#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "platform/system/run_time_error.h"
#include "tests/argelon/engine/engine_test_designs.h"
#include "tests/support/case_name.h"

namespace argelon::testing {
namespace {

// The 3-element 20 m Yagi with one element changed.
yagi::EngineGeometry changed(int k, double half_length, double position, double radius) {
    yagi::EngineGeometry g = three_element_yagi();
    const auto i = static_cast<std::size_t>(k);
    g.h[i] = half_length;
    g.y[i] = position;
    g.a[i] = radius;
    return g;
}

yagi::EngineGeometry normal() {
    return three_element_yagi();
}
// The director on the driven element.
yagi::EngineGeometry coincident() {
    return changed(3, 4.85, 2.40, 0.0111);
}
yagi::EngineGeometry zero_diameter() {
    return changed(3, 4.85, 4.80, 0.0);
}
yagi::EngineGeometry negative_diameter() {
    return changed(3, 4.85, 4.80, -0.0111);
}
yagi::EngineGeometry zero_length_director() {
    return changed(3, 0.0, 4.80, 0.0111);
}
yagi::EngineGeometry zero_length_reflector() {
    return changed(1, 0.0, 0.0, 0.0111);
}
yagi::EngineGeometry zero_length_driver() {
    return changed(2, 0.0, 2.40, 0.0111);
}
// 44 elements 1e6 ft long (a half-length of 152400 m), 2.4 m apart.
yagi::EngineGeometry huge_44() {
    yagi::EngineGeometry g;
    g.n = 44;
    for (std::size_t k = 1; k <= 44; ++k) {
        g.h[k] = 1e6 * 0.3048 / 2.0;
        g.y[k] = 2.4 * static_cast<double>(k - 1);
        g.a[k] = 0.0111;
    }
    return g;
}

// The frequency at which the director of the 20 m Yagi (4.85 m half-length,
// 11.1 mm radius, the same as every element, so the same wave number) is a
// whole wavelength long: k h = pi to the last bit.
double director_whole_wavelength() {
    return whole_wavelength_frequency(4.85, 0.0111, 20.0, 40.0);
}

enum class Entry { Analyse, Sweep, EPlane, HPlane, ThreeD, Vswr, Band };
enum class Ending {
    Error,   // yagi::RunTimeError: the command is abandoned
    Normal,  // a result, every number finite
};

struct Case {
    const char* name;
    yagi::EngineGeometry (*design)();
    Entry entry;
    double frequency;  // analysis or sweep start (MHz); a negative value is taken as computed
    double increment;  // sweep increment
    int stack_count;
    bool ground;
    double height;  // of every Yagi over ground (W/L)
    Ending ending;
    int rows;  // Sweep: rows listed

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

bool finite(double x) {
    return std::isfinite(x);
}

class DegenerateEngine : public ::testing::TestWithParam<Case> {
  protected:
    double frequency() const {
        const Case& c = GetParam();
        return c.frequency == -1.0 ? director_whole_wavelength() : c.frequency;
    }
    StackSettings stack() const {
        const Case& c = GetParam();
        StackSettings s;
        s.count = c.stack_count;
        s.ground = c.ground;
        for (double& h : s.heights) {
            h = c.height;
        }
        return s;
    }
    void run();
    void check_analysis(const AnalysisResult& r) const {
        EXPECT_TRUE(finite(r.feed.re) && finite(r.feed.im) && finite(r.forward.gain_dbi) &&
                    finite(r.forward.fb_db))
            << r.feed.re << " " << r.feed.im << " " << r.forward.gain_dbi << " " << r.forward.fb_db;
    }
    void check_tables() const {
        for (int i = 1; i <= sweep_.n; ++i) {
            const SweepRow& s = sweep_.row(i);
            const ResultRow& r = results_.row(i);
            EXPECT_TRUE(finite(s.feed_r) && finite(s.feed_x) && finite(s.matched_r) &&
                        finite(s.matched_x) && finite(r.gain_dbi) && finite(r.fb_db) &&
                        finite(r.vswr))
                << "step " << i;
            EXPECT_EQ(sweep_.impedance_text(i).find_first_of("niNI"), std::string::npos)
                << sweep_.impedance_text(i);
        }
    }
    void fill(PatternPlane plane) {
        compute_currents(GetParam().design(), frequency(), *work_);
        fill_pattern_grid(work_->field, stack(), plane, *grid_);
        for (double v : grid_->values) {
            ASSERT_TRUE(finite(v));
        }
        EXPECT_TRUE(finite(grid_->normalising_gain));
    }

    std::unique_ptr<AnalysisWorkspace> work_ = std::make_unique<AnalysisWorkspace>();
    std::unique_ptr<PatternGrid> grid_ = std::make_unique<PatternGrid>();
    SweepTable sweep_;
    ResultTable results_;
};

void DegenerateEngine::run() {
    const Case& c = GetParam();
    switch (c.entry) {
        case Entry::Analyse:
            check_analysis(analyse(c.design(), frequency(), *work_));
            break;
        case Entry::Sweep: {
            const SweepOutcome out = run_sweep(c.design(), SweepRequest{frequency(), c.increment},
                                               *work_, sweep_, results_);
            EXPECT_EQ(out.n, c.rows);
            check_tables();
            break;
        }
        case Entry::EPlane:
            fill(PatternPlane::E);
            break;
        case Entry::HPlane:
            fill(PatternPlane::H);
            break;
        case Entry::ThreeD:
            fill(PatternPlane::ThreeD);
            break;
        case Entry::Vswr:
            run_sweep(c.design(), SweepRequest{frequency(), c.increment}, *work_, sweep_, results_);
            compute_vswr(sweep_, results_, default_centre_index(sweep_.n));
            check_tables();
            break;
        case Entry::Band: {
            BandSetup band;
            set_up_band(c.design(), band);
            EXPECT_TRUE(finite(band.low) && finite(band.centre) && finite(band.high) &&
                        finite(band.frequency) && finite(band.increment));
            break;
        }
    }
}

TEST_P(DegenerateEngine, EndsAsItShould) {
    const Case& c = GetParam();
    if (c.ending == Ending::Error) {
        EXPECT_THROW(run(), yagi::RunTimeError);
        // The rows completed before the failing step stay.
        EXPECT_EQ(sweep_.n, c.rows);
    } else {
        EXPECT_NO_THROW(run());
    }
}

constexpr Entry kAnalyse = Entry::Analyse;
constexpr Entry kSweep = Entry::Sweep;
constexpr Ending kError = Ending::Error;
constexpr Ending kNormal = Ending::Normal;

// name, design, entry, f, increment, stack count, ground, height, ending, rows
INSTANTIATE_TEST_SUITE_P(
    Engine, DegenerateEngine,
    ::testing::Values(
        // The reference: a normal design through every entry point.
        Case{"NormalAnalyse", normal, kAnalyse, 14.2, 0, 1, false, 0, kNormal, 0},
        Case{"NormalSweep", normal, kSweep, 14.0, 0.02, 1, false, 0, kNormal, 21},
        Case{"NormalVswr", normal, Entry::Vswr, 14.0, 0.02, 1, false, 0, kNormal, 21},
        Case{"NormalThreeD", normal, Entry::ThreeD, 14.2, 0, 1, false, 0, kNormal, 0},
        Case{"NormalBand", normal, Entry::Band, 0, 0, 1, false, 0, kNormal, 0},
        // Coincident elements: R0 = 0 in the mutual impedance.
        Case{"CoincidentAnalyse", coincident, kAnalyse, 14.2, 0, 1, false, 0, kError, 0},
        Case{"CoincidentSweep", coincident, kSweep, 14.0, 0.02, 1, false, 0, kError, 0},
        Case{"CoincidentEPlane", coincident, Entry::EPlane, 14.2, 0, 1, false, 0, kError, 0},
        Case{"CoincidentBand", coincident, Entry::Band, 0, 0, 1, false, 0, kNormal, 0},
        // A zero diameter: Ci of 0 at the element's centre.
        Case{"ZeroDiameterAnalyse", zero_diameter, kAnalyse, 14.2, 0, 1, false, 0, kError, 0},
        Case{"ZeroDiameterSweep", zero_diameter, kSweep, 14.0, 0.02, 1, false, 0, kError, 0},
        Case{"ZeroDiameterHPlane", zero_diameter, Entry::HPlane, 14.2, 0, 1, false, 0, kError, 0},
        // A negative diameter: the radius enters squared and as the thickness
        // factor, so the analysis is that of an element of the same size.
        Case{"NegativeDiameterAnalyse", negative_diameter, kAnalyse, 14.2, 0, 1, false, 0, kNormal,
             0},
        Case{"NegativeDiameterSweep", negative_diameter, kSweep, 14.0, 0.02, 1, false, 0, kNormal,
             21},
        // Zero lengths: sin(k h) = 0 divides the self impedance by zero; a zero
        // reflector leaves no band to guess.
        Case{"ZeroLengthDirectorAnalyse", zero_length_director, kAnalyse, 14.2, 0, 1, false, 0,
             kError, 0},
        Case{"ZeroLengthDriverSweep", zero_length_driver, kSweep, 14.0, 0.02, 1, false, 0, kError,
             0},
        Case{"ZeroLengthReflectorBand", zero_length_reflector, Entry::Band, 0, 0, 1, false, 0,
             kError, 0},
        // A whole-wavelength director: its self impedance and its element factor
        // straight ahead divide by sin(k h) = 0.
        Case{"WholeWavelengthAnalyse", normal, kAnalyse, -1.0, 0, 1, false, 0, kError, 0},
        Case{"WholeWavelengthSweep", normal, kSweep, -1.0, 0.02, 1, false, 0, kError, 0},
        // A zero increment lists one row.
        Case{"ZeroIncrementSweep", normal, kSweep, 14.2, 0, 1, false, 0, kNormal, 1},
        // Frequencies of 0, almost 0, a negative one and a very high one.
        Case{"ZeroFrequencyAnalyse", normal, kAnalyse, 0, 0, 1, false, 0, kError, 0},
        Case{"ZeroFrequencySweep", normal, kSweep, 0, 0.02, 1, false, 0, kError, 0},
        Case{"ZeroFrequencyThreeD", normal, Entry::ThreeD, 0, 0, 1, false, 0, kError, 0},
        Case{"NegativeFrequencyAnalyse", normal, kAnalyse, -14.2, 0, 1, false, 0, kError, 0},
        // A negative increment reaches 0 MHz at step 3: two rows are kept.
        Case{"SweepDownThroughZero", normal, kSweep, 1.0, -0.5, 1, false, 0, kError, 2},
        // At 1e-9 MHz every element is a tiny fraction of a wavelength: a
        // finite, if useless, result.
        Case{"NanoHertzAnalyse", normal, kAnalyse, 1e-9, 0, 1, false, 0, kNormal, 0},
        Case{"NanoHertzSweep", normal, kSweep, 1e-9, 1e-9, 1, false, 0, kNormal, 21},
        Case{"NanoHertzVswr", normal, Entry::Vswr, 1e-9, 1e-9, 1, false, 0, kNormal, 21},
        Case{"PetaHertzAnalyse", normal, kAnalyse, 1e9, 0, 1, false, 0, kError, 0},
        Case{"PetaHertzVswr", normal, Entry::Vswr, 1e9, 1e9, 1, false, 0, kError, 0},
        // Stack counts outside 1 to 8.
        Case{"StackOfZeroEPlane", normal, Entry::EPlane, 14.2, 0, 0, false, 0, kError, 0},
        Case{"StackOfZeroOverGround", normal, Entry::HPlane, 14.2, 0, 0, true, 1, kError, 0},
        Case{"StackOfNineOverGround", normal, Entry::ThreeD, 14.2, 0, 9, true, 1, kError, 0},
        // Without a spacing the count enters the free-space gain only as 10 log10(n).
        Case{"StackOfNineInFreeSpace", normal, Entry::HPlane, 14.2, 0, 9, false, 0, kNormal, 0},
        // A height of 0 over ground: every ground factor is 0 and becomes 1E-10,
        // a very low gain rather than an error.
        Case{"HeightZeroHPlane", normal, Entry::HPlane, 14.2, 0, 1, true, 0, kNormal, 0},
        Case{"HeightZeroThreeDStack", normal, Entry::ThreeD, 14.2, 0, 8, true, 0, kNormal, 0},
        // 44 elements 1e6 ft long.
        Case{"Huge44Analyse", huge_44, kAnalyse, 14.2, 0, 1, false, 0, kNormal, 0},
        Case{"Huge44Vswr", huge_44, Entry::Vswr, 14.0, 0.02, 1, false, 0, kNormal, 21},
        Case{"Huge44ThreeD", huge_44, Entry::ThreeD, 14.2, 0, 1, false, 0, kNormal, 0},
        Case{"Huge44Band", huge_44, Entry::Band, 0, 0, 1, false, 0, kNormal, 0}),
    yagi::test::CaseName{});

// A centre step whose feed reactance is exactly 0 (or whose resistance is)
// leaves no parallel reactance to tune out; a step that reflects everything
// (rho = 1) divides the VSWR by zero.
TEST(DegenerateVswr, CentreWithoutReactanceOrResistanceAndTotalReflection) {
    SweepTable sweep;
    ResultTable results;
    sweep.n = results.n = 3;
    for (int i = 1; i <= 3; ++i) {
        sweep.row(i) = SweepRow{14.0 + i, 50.0, -20.0, 0.0, 0.0};
        results.row(i).frequency = 14.0 + i;
    }
    sweep.row(2).feed_x = 0.0;
    EXPECT_THROW(compute_vswr(sweep, results, 2), yagi::RunTimeError);
    sweep.row(2).feed_x = -20.0;
    sweep.row(2).feed_r = 0.0;
    EXPECT_THROW(compute_vswr(sweep, results, 2), yagi::RunTimeError);
    sweep.row(2).feed_r = 50.0;
    sweep.row(3).feed_r = 0.0;  // R' = 0 at step 3: rho = 1
    EXPECT_THROW(compute_vswr(sweep, results, 2), yagi::RunTimeError);
}

}  // namespace
}  // namespace argelon::testing
