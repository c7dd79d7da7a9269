#include "argelon/engine/vswr.h"

#include <cmath>

#include "common/core/checked_math.h"

namespace argelon {

VswrSummary compute_vswr(SweepTable& sweep, ResultTable& results, int centre) {
    using yagi::checked_divide;
    const int n = sweep.n;
    const SweepRow& c = sweep.row(centre);
    const double rc = c.feed_r;
    const double xc = c.feed_x;
    const double fc = c.frequency;
    const double rp = checked_divide(rc * rc + xc * xc, rc);
    const double sign = xc > 0.0 ? 1.0 : (xc < 0.0 ? -1.0 : 0.0);
    const double xt = -sign * yagi::checked_sqrt(checked_divide(rc, rp - rc)) * rp;

    for (int i = 1; i <= n; ++i) {
        SweepRow& row = sweep.row(i);
        const double xs = i < centre ? checked_divide(xt * fc, row.frequency)
                                     : checked_divide(xt * row.frequency, fc);
        const double r = row.feed_r;
        const double x = row.feed_x;
        const double d = r * r + (x + xs) * (x + xs);
        const double matched_r = checked_divide(r * xs * xs, d);
        const double matched_x = checked_divide(xs * x * x + xs * xs * x + r * r * xs, d);
        const double dr = matched_r - rp;
        const double sr = rp + matched_r;
        const double x2 = matched_x * matched_x;
        const double rho = std::sqrt(std::fabs(checked_divide(dr * dr + x2, sr * sr + x2)));
        row.matched_r = matched_r;
        row.matched_x = matched_x;
        results.row(i).vswr = i == centre ? 1.0 : checked_divide(1.0 + rho, 1.0 - rho);
    }
    return {centre, fc, rp, xt};
}

}  // namespace argelon
