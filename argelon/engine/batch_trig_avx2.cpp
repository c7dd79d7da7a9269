#include "argelon/engine/batch_trig_avx2.h"

#if YAGI_SLEEF_X86
#include <sleef.h>

namespace argelon {

namespace {
constexpr std::size_t kLanes = 4;
}  // namespace

void sin_cos_batch_avx2(const double* x, double* s, double* c, std::size_t n) {
    std::size_t i = 0;
    for (; i + kLanes <= n; i += kLanes) {
        const Sleef___m256d_2 r = Sleef_sincosd4_u35avx2(_mm256_loadu_pd(x + i));
        _mm256_storeu_pd(s + i, r.x);
        _mm256_storeu_pd(c + i, r.y);
    }
    if (i < n) {  // the rest, padded, through the same routine
        alignas(32) double in[kLanes] = {0.0, 0.0, 0.0, 0.0};
        for (std::size_t k = 0; i + k < n; ++k) {
            in[k] = x[i + k];
        }
        const Sleef___m256d_2 r = Sleef_sincosd4_u35avx2(_mm256_load_pd(in));
        alignas(32) double out_s[kLanes];
        alignas(32) double out_c[kLanes];
        _mm256_store_pd(out_s, r.x);
        _mm256_store_pd(out_c, r.y);
        for (std::size_t k = 0; i + k < n; ++k) {
            s[i + k] = out_s[k];
            c[i + k] = out_c[k];
        }
    }
}

}  // namespace argelon
#endif
