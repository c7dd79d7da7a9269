#include "argelon/engine/batch_trig.h"

#include <algorithm>
#include <cmath>

#include "argelon/engine/batch_trig_avx2.h"

#if YAGI_SLEEF_X86
#include <sleef.h>
#endif

namespace argelon {

namespace {

enum class Routine { Avx2, Sse2, Libm };

Routine detect_routine() {
#if YAGI_SLEEF_X86
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
        return Routine::Avx2;
    }
    return Routine::Sse2;
#else
    return Routine::Libm;
#endif
}

Routine routine() {
    static const Routine r = detect_routine();
    return r;
}

#if YAGI_SLEEF_X86
constexpr std::size_t kSse2Lanes = 2;

void sin_cos_sse2(const double* x, double* s, double* c, std::size_t n) {
    std::size_t i = 0;
    for (; i + kSse2Lanes <= n; i += kSse2Lanes) {
        const Sleef___m128d_2 r = Sleef_sincosd2_u35sse2(_mm_loadu_pd(x + i));
        _mm_storeu_pd(s + i, r.x);
        _mm_storeu_pd(c + i, r.y);
    }
    if (i < n) {  // the last one alone, through the same routine
        alignas(16) double in[kSse2Lanes] = {x[i], 0.0};
        const Sleef___m128d_2 r = Sleef_sincosd2_u35sse2(_mm_load_pd(in));
        alignas(16) double out_s[kSse2Lanes];
        alignas(16) double out_c[kSse2Lanes];
        _mm_store_pd(out_s, r.x);
        _mm_store_pd(out_c, r.y);
        s[i] = out_s[0];
        c[i] = out_c[0];
    }
}
#endif

}  // namespace

void sin_cos_batch(const double* x, double* s, double* c, std::size_t n) {
    switch (routine()) {
#if YAGI_SLEEF_X86
        case Routine::Avx2:
            sin_cos_batch_avx2(x, s, c, n);
            return;
        case Routine::Sse2:
            sin_cos_sse2(x, s, c, n);
            return;
#endif
        default:
            for (std::size_t i = 0; i < n; ++i) {
                s[i] = std::sin(x[i]);
                c[i] = std::cos(x[i]);
            }
    }
}

SinCos sin_cos(double x) {
    SinCos r{};
    sin_cos_batch(&x, &r.s, &r.c, 1);
    return r;
}

const char* sin_cos_routine() {
    switch (routine()) {
        case Routine::Avx2:
            return "avx2";
        case Routine::Sse2:
            return "sse2";
        default:
            return "libm";
    }
}

}  // namespace argelon
