// Speed of SKELDO's conversions: one W2PV equivalent by section count, and the
// tip search, which runs it once per step: the worked two-section element and
// a 12-tube 7 MHz element (the slow case the help screen warns about).
#include <benchmark/benchmark.h>

#include <vector>

#include "skeldo/core/tip_search.h"
#include "skeldo/core/w2pv.h"

namespace {

using namespace skeldo;

constexpr double kInch = static_cast<double>(0.0254f);

// n sections of 1 m, from 2 in next to the boom down to 0.875 in at the tip.
std::vector<Section> telescope(int n, double tube_length) {
    std::vector<Section> s;
    for (int i = 0; i < n; ++i) {
        const double diameter = n == 1 ? 0.875 : 2.0 - (2.0 - 0.875) * i / (n - 1);
        s.push_back({tube_length, diameter * kInch / 2.0});
    }
    return s;
}

void BM_W2pvEquivalent(benchmark::State& state) {
    const std::vector<Section> s = telescope(static_cast<int>(state.range(0)), 0.25);
    const double wavelength = 299.7929 / 14.2;
    const double k = w2pv_constant(Algorithm::Original);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w2pv_equivalent(s, wavelength, 0.875 * kInch / 2.0, k));
    }
}
BENCHMARK(BM_W2pvEquivalent)->Arg(1)->Arg(2)->Arg(6)->Arg(13);

// The inverse of the worked example: 0.5 m of 1.25 in, the tip of 0.875 in,
// 14.2 MHz (seven evaluations).
void BM_TipSearchWorkedExample(benchmark::State& state) {
    std::vector<Section> s = {{0.5, 1.25 * kInch / 2.0}, {0.0, 0.875 * kInch / 2.0}};
    const double wavelength = 299.7929 / 14.2;
    const double k = w2pv_constant(Algorithm::Original);
    int evaluations = 0;
    for (auto _ : state) {
        evaluations = tip_search(s, 2.8704648, wavelength, 0.875 * kInch / 2.0, k).evaluations;
    }
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(BM_TipSearchWorkedExample)->Unit(benchmark::kMicrosecond);

// Twelve tubes of 0.6 m and a tip for a 7.15 MHz reflector of 21 m.
void BM_TipSearchTwelveTubes(benchmark::State& state) {
    std::vector<Section> s = telescope(12, 0.6);
    const double wavelength = 299.7929 / 7.15;
    const double k = w2pv_constant(Algorithm::Modified);
    int evaluations = 0;
    for (auto _ : state) {
        evaluations = tip_search(s, 10.5, wavelength, 0.875 * kInch / 2.0, k).evaluations;
    }
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(BM_TipSearchTwelveTubes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
