#pragma once
// Sines and cosines of many arguments at once. On x86-64 they are evaluated
// four (AVX2) or two (SSE2) at a time by SLEEF, to within 3.5 units in the last
// place (a few parts in 10^16, far below anything the engine's model can
// resolve); elsewhere one at a time by the C library. Every argument goes through
// the same routine whatever its place in a batch, so the engine's scalar
// routines, which call these with a batch of one, give exactly what its
// batched fill and pattern give.
#include <cstddef>

namespace argelon {

// s[i] = sin(x[i]), c[i] = cos(x[i]) for i < n.
void sin_cos_batch(const double* x, double* s, double* c, std::size_t n);

struct SinCos {
    double s;
    double c;
};
SinCos sin_cos(double x);

// Which routine this machine uses: "avx2", "sse2" or "libm".
const char* sin_cos_routine();

}  // namespace argelon
