#pragma once
// YAGI_VECTOR_CLONES before a function with loops of plain arithmetic compiles
// it twice, for AVX2 and for the baseline, and picks the version for the
// processor when the program loads. Both run the same operations in the same
// order (no fused multiply-adds: the compiler keeps to ISO floating point), so
// they give the same results; only the width of the vectors differs. A cloned
// function must not throw: with GCC 12 an exception does not pass the
// dispatcher and ends the program, so such a function reports a fault by its
// result and its caller raises the error.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define YAGI_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define YAGI_VECTOR_CLONES
#endif
