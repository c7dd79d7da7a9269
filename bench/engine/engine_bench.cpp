// Speed of the analysis engine: one analysis (matrix fill, solve, forward
// sample) by element count, a full sweep, the 3-D pattern grid, and the floor:
// the same sines, cosines and logarithms one 44-element analysis calls, alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "argelon/engine/analysis.h"
#include "argelon/engine/analysis_pool.h"
#include "argelon/engine/batch_trig.h"
#include "argelon/engine/pattern_grid.h"
#include "argelon/engine/sweep.h"

namespace {

using namespace argelon;

constexpr double kFrequency = 144.2;

// A long 2 m Yagi of n elements: reflector, driven element, tapering directors.
yagi::EngineGeometry long_yagi(int n) {
    yagi::EngineGeometry g;
    g.n = n;
    for (int e = 1; e <= n; ++e) {
        const auto i = static_cast<std::size_t>(e);
        g.h[i] = e == 1 ? 0.505 : (e == 2 ? 0.49 : 0.47 - 0.0005 * e);
        g.y[i] = e == 1 ? 0.0 : 0.2 + 0.35 * (e - 2);
        g.a[i] = 0.003;
    }
    return g;
}

void BM_Analysis(benchmark::State& state) {
    const yagi::EngineGeometry g = long_yagi(static_cast<int>(state.range(0)));
    auto work = std::make_unique<AnalysisWorkspace>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyse(g, kFrequency, *work));
    }
}
BENCHMARK(BM_Analysis)->Arg(3)->Arg(10)->Arg(44)->Unit(benchmark::kMicrosecond);

// The parts of one 44-element analysis: the matrix fill, the solve of the
// filled matrix, the far-field preparation and forward sample.
void BM_FillMatrix(benchmark::State& state) {
    const yagi::EngineGeometry g = long_yagi(static_cast<int>(state.range(0)));
    auto work = std::make_unique<AnalysisWorkspace>();
    for (auto _ : state) {
        fill_matrix(g, kFrequency, work->matrix);
        benchmark::DoNotOptimize(work->matrix.re.data());
    }
}
BENCHMARK(BM_FillMatrix)->Arg(44)->Unit(benchmark::kMicrosecond);

void BM_SolveCurrents(benchmark::State& state) {
    const yagi::EngineGeometry g = long_yagi(static_cast<int>(state.range(0)));
    auto work = std::make_unique<AnalysisWorkspace>();
    fill_matrix(g, kFrequency, work->matrix);
    auto filled = std::make_unique<ImpedanceMatrix>(work->matrix);
    for (auto _ : state) {
        work->matrix = *filled;
        solve_currents(work->matrix, work->currents);
        benchmark::DoNotOptimize(work->currents.re.data());
    }
}
BENCHMARK(BM_SolveCurrents)->Arg(44)->Unit(benchmark::kMicrosecond);

void BM_Sweep21Steps(benchmark::State& state) {
    const yagi::EngineGeometry g = long_yagi(44);
    auto work = std::make_unique<AnalysisWorkspace>();
    auto sweep = std::make_unique<SweepTable>();
    auto results = std::make_unique<ResultTable>();
    for (auto _ : state) {
        run_sweep(g, SweepRequest{144.0, 0.1, kMaxSweepSteps}, *work, *sweep, *results);
        benchmark::DoNotOptimize(results->rows.data());
    }
}
BENCHMARK(BM_Sweep21Steps)->Unit(benchmark::kMicrosecond);

// The same sweep with its steps side by side on every core (the batch sweep).
void BM_Sweep21StepsOnAllCores(benchmark::State& state) {
    const yagi::EngineGeometry g = long_yagi(44);
    AnalysisPool pool;
    auto sweep = std::make_unique<SweepTable>();
    auto results = std::make_unique<ResultTable>();
    for (auto _ : state) {
        run_sweep(g, SweepRequest{144.0, 0.1, kMaxSweepSteps}, pool, *sweep, *results);
        benchmark::DoNotOptimize(results->rows.data());
    }
    state.counters["threads"] = pool.threads();
}
BENCHMARK(BM_Sweep21StepsOnAllCores)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Grid3D(benchmark::State& state) {
    const yagi::EngineGeometry g = long_yagi(44);
    auto work = std::make_unique<AnalysisWorkspace>();
    compute_currents(g, kFrequency, *work);
    auto grid = std::make_unique<PatternGrid>();
    StackSettings stack;
    if (state.range(0) != 0) {  // two Yagis over ground
        stack.count = 2;
        stack.ground = true;
        stack.heights[1] = 1.0;
        stack.heights[2] = 2.0;
    }
    for (auto _ : state) {
        fill_pattern_grid(work->field, stack, PatternPlane::ThreeD, *grid);
        benchmark::DoNotOptimize(grid->values.data());
    }
}
BENCHMARK(BM_Grid3D)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The arguments of every sine, cosine and logarithm one analysis evaluates, in
// the engine's order: per element the self impedance (sin and cos of k h and
// 2 k h, five sine/cosine-integral points: a logarithm below 1, a sine and a
// cosine above) and sin(k h / 2); per pair the five distances of the mutual
// impedance (a sine and a cosine each); per element the forward phase.
struct TranscendentalCalls {
    std::vector<double> sin_cos;  // sine and cosine of the same argument
    std::vector<double> sin_only;
    std::vector<double> log_only;
};

void integral_point(TranscendentalCalls& calls, double x) {
    (x < 1.0 ? calls.log_only : calls.sin_cos).push_back(x);
}

TranscendentalCalls calls_of_one_analysis(const yagi::EngineGeometry& g, double f) {
    TranscendentalCalls calls;
    const int n = g.n;
    double k = 0.0;
    for (int e = 1; e <= n; ++e) {
        const auto i = static_cast<std::size_t>(e);
        const double a = g.a[i];
        const double h = g.h[i];
        k = element_wave_number(a, f);
        calls.sin_cos.push_back(k * h);
        calls.sin_cos.push_back(2.0 * k * h);
        integral_point(calls, k * a);
        for (int m = 1; m <= 2; ++m) {
            const double z = m * h;
            const double r = std::sqrt(a * a + z * z);
            integral_point(calls, k * a * a / (r + z));
            integral_point(calls, k * (r + z));
        }
    }
    for (int e = 1; e <= n; ++e) {  // equal radii: sin and cos of k h are the self ones
        calls.sin_only.push_back(k * g.h[static_cast<std::size_t>(e)] / 2.0);
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const double hi = g.h[static_cast<std::size_t>(i)];
            const double hj = g.h[static_cast<std::size_t>(j)];
            const double d = g.y[static_cast<std::size_t>(j)] - g.y[static_cast<std::size_t>(i)];
            const double half = hi / 2.0;
            for (double r : {std::hypot(hj - half, d), std::hypot(half, d),
                             std::hypot(half + hj, d), std::hypot(hj, d), std::fabs(d)}) {
                calls.sin_cos.push_back(k * r);
            }
        }
    }
    for (int e = 1; e <= n; ++e) {
        calls.sin_cos.push_back(k * g.y[static_cast<std::size_t>(e)]);
    }
    calls.log_only.push_back(0.05);  // 20 log10 E and 10 log10 of the F/B ratio
    calls.log_only.push_back(1000.0);
    return calls;
}

void BM_TranscendentalFloor(benchmark::State& state) {
    const TranscendentalCalls calls = calls_of_one_analysis(long_yagi(44), kFrequency);
    for (auto _ : state) {
        double sum = 0.0;
        for (double x : calls.sin_cos) {
            const double s = std::sin(x);
            const double c = std::cos(x);
            sum += s * c;
        }
        for (double x : calls.sin_only) {
            sum += std::sin(x);
        }
        for (double x : calls.log_only) {
            sum += std::log(x);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sin_cos_pairs"] = static_cast<double>(calls.sin_cos.size());
    state.counters["sines"] = static_cast<double>(calls.sin_only.size());
    state.counters["logs"] = static_cast<double>(calls.log_only.size());
}
BENCHMARK(BM_TranscendentalFloor)->Unit(benchmark::kMicrosecond);

// The same sines and cosines as one batch (the logarithms as before): the floor
// of the batched engine.
void BM_BatchedTranscendentalFloor(benchmark::State& state) {
    TranscendentalCalls calls = calls_of_one_analysis(long_yagi(44), kFrequency);
    calls.sin_cos.insert(calls.sin_cos.end(), calls.sin_only.begin(), calls.sin_only.end());
    std::vector<double> s(calls.sin_cos.size());
    std::vector<double> c(calls.sin_cos.size());
    for (auto _ : state) {
        sin_cos_batch(calls.sin_cos.data(), s.data(), c.data(), calls.sin_cos.size());
        double sum = 0.0;
        for (double x : calls.log_only) {
            sum += std::log(x);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(c.data());
    }
    state.SetLabel(sin_cos_routine());
}
BENCHMARK(BM_BatchedTranscendentalFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
