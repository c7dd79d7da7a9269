#include "argelon/optimizer/band_figures.h"

#include <algorithm>
#include <cmath>

#include "argelon/engine/sweep_table.h"
#include "argelon/engine/vswr.h"
#include "common/core/checked_math.h"

namespace argelon {

namespace {

double band_frequency(const BandSpec& band, double t) {
    return band.low + (band.high - band.low) * t;
}

// ARGELON's VSWR: the points as the steps of a sweep, the centre added as a
// step of its own when it is not one of them, matched there.
void matched_vswr(const BandSpec& band, const std::vector<AnalysisResult>& analysed,
                  std::vector<BandPoint>& points) {
    const double centre = band_centre(band);
    SweepTable sweep;
    ResultTable results;
    int centre_index = 0;
    int step = 0;
    const auto add = [&](const AnalysisResult& a) {
        ++step;
        sweep.row(step) = SweepRow{a.frequency, a.feed.re, a.feed.im, 0.0, 0.0};
        results.row(step).frequency = a.frequency;
        if (a.frequency == centre) {
            centre_index = step;
        }
    };
    const std::size_t n = points.size();
    const bool extra = analysed.size() > n;
    for (std::size_t i = 0; i < n; ++i) {
        if (extra && centre_index == 0 && points[i].frequency > centre) {
            add(analysed.back());
        }
        add(analysed[i]);
    }
    sweep.n = results.n = step;
    compute_vswr(sweep, results, centre_index);
    for (int s = 1, i = 0; s <= step; ++s) {
        if (extra && s == centre_index) {
            continue;
        }
        points[static_cast<std::size_t>(i++)].vswr = results.row(s).vswr;
    }
}

}  // namespace

std::vector<double> band_frequencies(const BandSpec& band) {
    if (band.points <= 1) {
        return {band_centre(band)};
    }
    std::vector<double> f;
    for (int i = 0; i < band.points; ++i) {
        f.push_back(band_frequency(band, static_cast<double>(i) / (band.points - 1)));
    }
    return f;
}

double band_centre(const BandSpec& band) {
    return band_frequency(band, 0.5);
}

double vswr_against(double r, double x, double r0) {
    const double dr = r - r0;
    const double sr = r + r0;
    const double rho = std::sqrt(yagi::checked_divide(dr * dr + x * x, sr * sr + x * x));
    return yagi::checked_divide(1.0 + rho, 1.0 - rho);
}

std::vector<BandPoint> band_figures(const yagi::EngineGeometry& geometry, const BandSpec& band,
                                    AnalysisPool& pool) {
    std::vector<double> frequencies = band_frequencies(band);
    const std::size_t n = frequencies.size();
    const double centre = band_centre(band);
    if (!band.target_r &&
        std::find(frequencies.begin(), frequencies.end(), centre) == frequencies.end()) {
        frequencies.push_back(centre);  // for the match only
    }
    std::vector<AnalysisResult> analysed(frequencies.size());
    pool.run(static_cast<int>(frequencies.size()), [&](int i, AnalysisWorkspace& w) {
        const auto k = static_cast<std::size_t>(i);
        analysed[k] = analyse(geometry, frequencies[k], w);
    });
    std::vector<BandPoint> points(n);
    for (std::size_t i = 0; i < n; ++i) {
        const AnalysisResult& a = analysed[i];
        points[i] = {a.frequency, a.forward.gain_dbi, a.forward.fb_db, a.feed.re, a.feed.im, 0.0};
    }
    if (band.target_r) {
        for (BandPoint& p : points) {
            p.vswr = vswr_against(p.r, p.x, *band.target_r);
        }
    } else {
        matched_vswr(band, analysed, points);
    }
    return points;
}

double objective_of(const std::vector<BandPoint>& points, const Goal& goal, Aggregate aggregate) {
    double gain = aggregate == Aggregate::Worst ? points.front().gain_dbi : 0.0;
    double fb = aggregate == Aggregate::Worst ? points.front().fb_db : 0.0;
    double vswr = aggregate == Aggregate::Worst ? points.front().vswr : 0.0;
    for (const BandPoint& p : points) {
        if (aggregate == Aggregate::Worst) {
            gain = std::min(gain, p.gain_dbi);
            fb = std::min(fb, p.fb_db);
            vswr = std::max(vswr, p.vswr);
        } else {
            gain += p.gain_dbi;
            fb += p.fb_db;
            vswr += p.vswr;
        }
    }
    if (aggregate == Aggregate::Mean) {
        const auto n = static_cast<double>(points.size());
        gain /= n;
        fb /= n;
        vswr /= n;
    }
    return goal.gain * gain + goal.fb * fb - goal.vswr * vswr;
}

}  // namespace argelon
