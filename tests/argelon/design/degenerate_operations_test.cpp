// Degenerate designs and inputs through the design operations, scaling and the
// maximizer's run: each raises the run-time error (leaving the design as it
// was, or the field at the trial that failed) or gives only finite numbers and
// texts that read back as what they stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "argelon/design/maximize_run.h"
#include "argelon/design/scaling.h"
#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"
#include "tests/support/case_name.h"

namespace argelon {
namespace {

// Feet per MHz, the wavelength constant of units "E".
double feet_per_mhz() {
    return yagi::find_units("E")->wavelength_constant;
}

yagi::DesignRecord three_element() {
    yagi::DesignRecord d;
    d.n = 3;
    d.element(1) = {"35.6", "0", ".875"};
    d.element(2) = {"33.5", "8.5", ".875"};
    d.element(3) = {"31.6", "17", ".875"};
    return d;
}
yagi::DesignRecord normal() {
    return three_element();
}
yagi::DesignRecord coincident() {
    yagi::DesignRecord d = three_element();
    d.element(3).position = "8.5";
    return d;
}
yagi::DesignRecord zero_diameter() {
    yagi::DesignRecord d = three_element();
    d.element(3).diameter = "0";
    return d;
}
yagi::DesignRecord negative_diameter() {
    yagi::DesignRecord d = three_element();
    d.element(3).diameter = "-.875";
    return d;
}
yagi::DesignRecord zero_length() {
    yagi::DesignRecord d = three_element();
    d.element(3).length = "0";
    return d;
}
yagi::DesignRecord huge_44() {
    yagi::DesignRecord d;
    d.n = 44;
    for (int k = 1; k <= 44; ++k) {
        d.element(k) = {"1000000", std::to_string(8 * (k - 1)), ".875"};
    }
    return d;
}

enum class Entry { Scale, Maximize };

struct Case {
    const char* name;
    yagi::DesignRecord (*design)();
    Entry entry;
    double from;      // scale: current frequency; maximize: F1
    double to;        // scale: new frequency; maximize: F2 (F3 = F2 + 0.2)
    double diameter;  // scale: new diameter; maximize: the element
    bool error;       // the run-time error ends it

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// A text the design holds reads back as a finite number.
void expect_readable(const std::string& text) {
    EXPECT_EQ(text.find_first_of("%nNiI"), std::string::npos) << text;
    EXPECT_TRUE(std::isfinite(yagi::value(text))) << text;
}

class DegenerateOperations : public ::testing::TestWithParam<Case> {};

TEST_P(DegenerateOperations, EndAsTheyShould) {
    const Case& c = GetParam();
    yagi::DesignRecord design = c.design();
    const yagi::DesignRecord before = design;
    if (c.entry == Entry::Scale) {
        const ScaleRequest request{c.from, c.to, c.diameter, true};
        if (c.error) {
            EXPECT_THROW(scale_design(design, feet_per_mhz(), request), yagi::RunTimeError);
            // A failure part-way leaves the design as it was.
            for (int k = 1; k <= design.n; ++k) {
                EXPECT_EQ(design.element(k).length, before.element(k).length);
            }
            return;
        }
        scale_design(design, feet_per_mhz(), request);
        for (int k = 1; k <= design.n; ++k) {
            expect_readable(design.element(k).length);
            expect_readable(design.element(k).position);
        }
        return;
    }
    MaximizeRequest r;
    r.choice = {MaximizeObjective::ForwardGain, MaximizeDimension::Length};
    r.element = static_cast<int>(c.diameter);
    r.lower = c.from;
    r.centre = c.to;
    r.upper = c.to + 0.2;
    r.max_designs = 12;
    auto work = std::make_unique<AnalysisWorkspace>();
    if (c.error) {
        EXPECT_THROW(run_maximizer(design, r, *work), yagi::RunTimeError);
        return;
    }
    const MaximizeOutcome out = run_maximizer(design, r, *work);
    EXPECT_TRUE(std::isfinite(out.proposal));
    for (int i = 1; i <= out.latest.results.n; ++i) {
        EXPECT_TRUE(std::isfinite(out.latest.results.row(i).gain_dbi));
        EXPECT_TRUE(std::isfinite(out.latest.results.row(i).vswr));
    }
    expect_readable(design.element(r.element).length);
}

INSTANTIATE_TEST_SUITE_P(
    Design, DegenerateOperations,
    ::testing::Values(
        Case{"ScaleNormal", normal, Entry::Scale, 14.0, 21.0, 0.75, false},
        Case{"ScaleFromZero", normal, Entry::Scale, 0.0, 21.0, 0.75, true},
        Case{"ScaleToZero", normal, Entry::Scale, 14.0, 0.0, 0.75, true},
        Case{"ScaleToZeroDiameter", normal, Entry::Scale, 14.0, 21.0, 0.0, true},
        Case{"ScaleToNegativeDiameter", normal, Entry::Scale, 14.0, 21.0, -0.75, true},
        Case{"ScaleZeroDiameter", zero_diameter, Entry::Scale, 14.0, 21.0, 0.75, true},
        Case{"ScaleNegativeDiameter", negative_diameter, Entry::Scale, 14.0, 21.0, 0.75, true},
        Case{"ScaleZeroLength", zero_length, Entry::Scale, 14.0, 21.0, 0.75, true},
        // Finite lengths of some 5e11 ft or 5e-7 ft: held as texts that read back
        // (the design file refuses the first and rounds the second to 0).
        Case{"ScaleToNanoHertz", normal, Entry::Scale, 14.0, 1e-9, 0.75, false},
        Case{"ScaleToPetaHertz", normal, Entry::Scale, 14.0, 1e9, 0.75, false},
        // Elements thousands of wavelengths long: the rule's divisor turns
        // negative, and no positive length comes out.
        Case{"ScaleHuge44", huge_44, Entry::Scale, 14.0, 21.0, 0.75, true},
        Case{"MaximizeNormal", normal, Entry::Maximize, 14.0, 14.2, 3, false},
        Case{"MaximizeCoincident", coincident, Entry::Maximize, 14.0, 14.2, 3, true},
        Case{"MaximizeZeroDiameter", zero_diameter, Entry::Maximize, 14.0, 14.2, 1, true},
        Case{"MaximizeZeroLength", zero_length, Entry::Maximize, 14.0, 14.2, 3, true},
        Case{"MaximizeZeroFrequency", normal, Entry::Maximize, 0.0, 0.0, 3, true},
        Case{"MaximizeNanoHertz", normal, Entry::Maximize, 1e-9, 1e-9, 3, true},
        Case{"MaximizePetaHertz", normal, Entry::Maximize, 1e9, 1e9, 3, true},
        Case{"MaximizeHuge44", huge_44, Entry::Maximize, 14.0, 14.2, 3, false}),
    yagi::test::CaseName{});

}  // namespace
}  // namespace argelon
