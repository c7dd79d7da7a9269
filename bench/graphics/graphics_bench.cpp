// Speed of the pictures: each plot kind drawn onto a mode 12 canvas and encoded
// as a PNG, from results computed beforehand; and the 3-D plot of a 44-element
// design with its computation (currents and the 910-sample grid) and drawing,
// the whole wait between the last question and the picture. A 60 Hz frame is
// 16.7 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "argelon/engine/band_setup.h"
#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "argelon/graphics/antenna_drawing.h"
#include "argelon/graphics/linear_plot.h"
#include "argelon/graphics/polar_plot.h"
#include "argelon/graphics/results_graph.h"
#include "argelon/graphics/smith_chart.h"
#include "platform/graphics/png_writer.h"

namespace {

using namespace argelon;

constexpr double kFrequency = 144.2;
const GraphStamp kStamp{"01-02-2024", "12:00"};

// A long 2 m Yagi of n elements, as the engine benchmarks build it.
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

const yagi::TextFonts& fonts() {
    static const yagi::TextFonts loaded = yagi::load_text_fonts();
    return loaded;
}

// Everything the plots draw from, computed once for a 10-element design.
struct Inputs {
    yagi::EngineGeometry geometry = long_yagi(10);
    std::unique_ptr<PatternPlot> e_plane = std::make_unique<PatternPlot>();
    std::unique_ptr<PatternPlot> three_d = std::make_unique<PatternPlot>();
    SmithChartInput smith;
    ResultTable results;

    Inputs() {
        auto work = std::make_unique<AnalysisWorkspace>();
        compute_pattern_plot(geometry, kFrequency, PatternPlane::E, {}, *work, *e_plane);
        compute_pattern_plot(geometry, kFrequency, PatternPlane::ThreeD, {}, *work, *three_d);
        run_sweep(geometry, SweepRequest{144.0, 0.1, kMaxSweepSteps}, *work, smith.sweep, results);
        const VswrSummary v = compute_vswr(smith.sweep, results, 11);
        smith.centre_index = 11;
        smith.normalized_radiation_resistance = v.normalized_radiation_resistance;
    }
};

const Inputs& inputs() {
    static const Inputs computed;
    return computed;
}

void draw_and_encode(benchmark::State& state, const std::function<void(GraphScreen&)>& draw) {
    for (auto _ : state) {
        yagi::Canvas canvas(12);
        GraphScreen screen(canvas, fonts());
        draw(screen);
        benchmark::DoNotOptimize(yagi::encode_png(canvas));
    }
}

void BM_Polar(benchmark::State& state) {
    draw_and_encode(state, [](GraphScreen& s) { draw_polar_plot(s, *inputs().e_plane, kStamp); });
}
BENCHMARK(BM_Polar)->Unit(benchmark::kMillisecond);

void BM_ThreeDDrawing(benchmark::State& state) {
    draw_and_encode(state, [](GraphScreen& s) { draw_polar_plot(s, *inputs().three_d, kStamp); });
}
BENCHMARK(BM_ThreeDDrawing)->Unit(benchmark::kMillisecond);

void BM_Linear(benchmark::State& state) {
    draw_and_encode(state, [](GraphScreen& s) {
        LinearPlotState view;
        draw_linear_plot(s, *inputs().e_plane, kStamp, view);
    });
}
BENCHMARK(BM_Linear)->Unit(benchmark::kMillisecond);

void BM_Smith(benchmark::State& state) {
    draw_and_encode(state, [](GraphScreen& s) { draw_smith_chart(s, inputs().smith, kStamp); });
}
BENCHMARK(BM_Smith)->Unit(benchmark::kMillisecond);

void BM_ResultsGraph(benchmark::State& state) {
    draw_and_encode(state, [](GraphScreen& s) { draw_results_graph(s, inputs().results, ""); });
}
BENCHMARK(BM_ResultsGraph)->Unit(benchmark::kMillisecond);

void BM_Antenna(benchmark::State& state) {
    draw_and_encode(state, [](GraphScreen& s) {
        AntennaDrawingInput input;
        input.geometry = inputs().geometry;
        input.units_code = "M";
        input.frequency = kFrequency;
        draw_antenna(s, input);
    });
}
BENCHMARK(BM_Antenna)->Unit(benchmark::kMillisecond);

// The PNG encoding alone, of the polar plot's canvas: the share of the figures above.
void BM_EncodeOnly(benchmark::State& state) {
    yagi::Canvas canvas(12);
    GraphScreen screen(canvas, fonts());
    draw_polar_plot(screen, *inputs().e_plane, kStamp);
    for (auto _ : state) {
        benchmark::DoNotOptimize(yagi::encode_png(canvas));
    }
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);

// The 3-D plot of a 44-element design: currents, grid and drawing (no PNG).
void BM_ThreeD44ComputeAndDraw(benchmark::State& state) {
    const yagi::EngineGeometry g = long_yagi(44);
    auto work = std::make_unique<AnalysisWorkspace>();
    auto plot = std::make_unique<PatternPlot>();
    for (auto _ : state) {
        compute_pattern_plot(g, kFrequency, PatternPlane::ThreeD, {}, *work, *plot);
        yagi::Canvas canvas(12);
        GraphScreen screen(canvas, fonts());
        draw_polar_plot(screen, *plot, kStamp);
        benchmark::DoNotOptimize(canvas.pixels().data());
    }
}
BENCHMARK(BM_ThreeD44ComputeAndDraw)->Unit(benchmark::kMillisecond);

// Reading the three console fonts, which every graph screen needs first.
void BM_LoadFonts(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(yagi::load_text_fonts());
    }
}
BENCHMARK(BM_LoadFonts)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
