// Evaluations per second of the optimizer: the 3- and 10-element examples and
// a 44-element 2 m Yagi, each over three band points, on one thread and on
// every core (the band points analysed side by side). Only lengths vary, so
// that no candidate is refused before it is analysed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "argelon/optimizer/optimizer.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"

namespace {

using namespace argelon;

yagi::DesignRecord example(const std::string& name) {
    return yagi::read_design(std::string(YAGI_EXAMPLES) + "/" + name, yagi::kArgelonLimits,
                             yagi::DesignRecord{});
}

// A long 2 m Yagi of 44 elements in metres and centimetres: reflector, driven
// element and tapering directors on a 15 m boom.
yagi::DesignRecord forty_four_elements() {
    yagi::DesignRecord d;
    yagi::set_units(d, "M");
    d.n = 44;
    for (int e = 1; e <= d.n; ++e) {
        const double half = e == 1 ? 0.505 : (e == 2 ? 0.49 : 0.47 - 0.0005 * e);
        const double position = e == 1 ? 0.0 : 0.2 + 0.35 * (e - 2);
        d.element(e) = {yagi::numtext(2.0 * half), yagi::numtext(position), ".6"};
    }
    return d;
}

struct Case {
    yagi::DesignRecord design;
    BandSpec band;
};

Case case_of(int elements) {
    if (elements == 3) {
        return {example("3EL20M.INP"), {14.0, 14.35, 3, {}}};
    }
    if (elements == 10) {
        return {example("10EL2M.INP"), {144.0, 148.0, 3, {}}};
    }
    return {forty_four_elements(), {144.0, 146.0, 3, {}}};
}

// Arguments: element count, threads (0: every core).
void BM_OptimizerEvaluations(benchmark::State& state) {
    const Case c = case_of(static_cast<int>(state.range(0)));
    OptimizeRequest request;
    request.vary = parse_vary("lengths", c.design.n, false);  // every candidate analysed
    request.band = c.band;
    request.max_evaluations = c.design.n == 44 ? 200 : 2000;
    AnalysisPool pool(static_cast<int>(state.range(1)));
    long long evaluations = 0;
    for (auto _ : state) {
        const OptimizeResult r = optimize(c.design, request, pool);
        evaluations += r.evaluations;
        benchmark::DoNotOptimize(r.best_objective);
    }
    state.counters["evaluations_per_second"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
    state.counters["threads"] = pool.threads();
}
BENCHMARK(BM_OptimizerEvaluations)
    ->Args({3, 1})
    ->Args({10, 1})
    ->Args({44, 1})
    ->Args({10, 0})
    ->Args({44, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
