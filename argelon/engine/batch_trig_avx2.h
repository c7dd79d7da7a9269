#pragma once
// The AVX2 routine of sin_cos_batch, compiled for AVX2 and FMA on its own; call
// it only where the processor has both.
#include <cstddef>

namespace argelon {

#if YAGI_SLEEF_X86
void sin_cos_batch_avx2(const double* x, double* s, double* c, std::size_t n);
#endif

}  // namespace argelon
