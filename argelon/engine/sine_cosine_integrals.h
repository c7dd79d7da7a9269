#pragma once
// The sine and cosine integrals Si(x) and Ci(x) for x > 0: a short power series
// below 1, the rational approximations of the auxiliary functions f and g above.
#include <cstddef>

namespace argelon {

struct SineCosineIntegrals {
    double si;
    double ci;
};

// Throws yagi::RunTimeError (illegal function call) for x <= 0, where Ci takes
// the logarithm of zero or of a negative number.
SineCosineIntegrals sine_cosine_integrals(double x);

// The same for x[0..n), their sines and cosines taken in one batch; each value
// is the one sine_cosine_integrals gives. At most kMaxIntegralBatch at a time.
constexpr std::size_t kMaxIntegralBatch = 5 * 44;
void sine_cosine_integrals_batch(const double* x, SineCosineIntegrals* out, std::size_t n);

}  // namespace argelon
