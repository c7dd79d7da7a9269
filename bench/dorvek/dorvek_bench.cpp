// Speed of one DORVEK design of the longest boom (39 wavelengths, 99 directors):
// the placement and element lengths alone, and with everything built from them
// (report screens, print-out, design file text).
#include <benchmark/benchmark.h>

#include "dorvek/core/design_save.h"
#include "dorvek/core/print_out.h"
#include "dorvek/core/report_screens.h"

namespace {

using namespace dorvek;

DesignInputs longest_boom(Mounting mounting) {
    DesignInputs in;
    in.frequency = 432;
    in.units = Units::Centimetres;
    in.mounting = mounting;
    in.boom_length = 39;
    in.boom_diameter = 0.03;
    in.element_diameter = 0.006;  // between two rows of the length table
    return in;
}

void BM_Design39Wavelengths(benchmark::State& state) {
    const DesignInputs in = longest_boom(Mounting::ThroughBoomInsulated);
    for (auto _ : state) {
        benchmark::DoNotOptimize(compute_design(in));
    }
}
BENCHMARK(BM_Design39Wavelengths);

void BM_DesignWithReportPrintAndFile39Wavelengths(benchmark::State& state) {
    const DesignInputs in = longest_boom(Mounting::Boomless);
    for (auto _ : state) {
        const Design d = compute_design(in);
        benchmark::DoNotOptimize(summary_lines(d));
        benchmark::DoNotOptimize(element_table(d));
        benchmark::DoNotOptimize(print_out(d));
        benchmark::DoNotOptimize(design_file_text(d, "01-01-2000"));
    }
}
BENCHMARK(BM_DesignWithReportPrintAndFile39Wavelengths);

}  // namespace

BENCHMARK_MAIN();
