#pragma once
// The complex impedance matrix of the N elements at one analysis frequency:
// self impedances on the diagonal, mutual impedances above it, held as the upper
// triangle in packed rows (row 1 holds (1,1)..(1,N), row 2 (2,2)..(2,N), ...).
#include <array>

#include "common/core/design_record.h"

namespace argelon {

constexpr int kMaxElements = yagi::kMaxElements;
constexpr int kMaxMatrixEntries = kMaxElements * (kMaxElements + 1) / 2;  // 990

// Shortened wavelength constant (metres x MHz) used for every wavelength-relative
// quantity of the engine.
constexpr double kShortenedWavelengthConstant = 298.2939;

// 1-based packed index of entry (i, j), i <= j, in an N-element matrix.
constexpr int packed_index(int i, int j, int n) {
    return (i - 1) * n - (i * i - i) / 2 + j;
}

// Wave number (rad/m) of an element of the given radius (metres) at f MHz,
// corrected for the element's thickness.
double element_wave_number(double radius, double frequency);

// sin x, raising the division-by-zero error when x is a whole multiple of pi to
// within the rounding of its computation (the value divides later).
double sine_divisor(double x);
// The same test on a sine s = sin x already computed.
void check_sine_divisor(double s, double x);

struct ComplexValue {
    double re = 0.0;
    double im = 0.0;
};

// Self impedance of an element of half-length h and radius a (metres) at f MHz;
// also returns the element's wave number, which becomes the engine's.
struct SelfImpedance {
    ComplexValue z;
    double wave_number;
};
SelfImpedance self_impedance(double h, double a, double frequency);

// Sines and cosines of k h(e) with the engine wave number, shared by the mutual
// impedances and the far field. Arrays indexed 1..N.
struct ElementPhases {
    std::array<double, kMaxElements + 1> kh{};        // k h(e)
    std::array<double, kMaxElements + 1> sin_kh{};    // sin(k h(e)), never zero
    std::array<double, kMaxElements + 1> cos_kh{};    // cos(k h(e))
    std::array<double, kMaxElements + 1> sin_half{};  // sin(k h(e) / 2)
};

// Mutual impedance of elements i < j, integrated along element i with the engine
// wave number k.
ComplexValue mutual_impedance(const yagi::EngineGeometry& geometry, const ElementPhases& phases,
                              double k, int i, int j);

// The matrix workspace: reused for every fill, destroyed by the solve.
struct ImpedanceMatrix {
    int n = 0;
    double frequency = 0.0;                          // MHz
    double wave_number = 0.0;                        // engine wave number k: element N's
    std::array<double, kMaxMatrixEntries + 1> re{};  // packed, 1-based
    std::array<double, kMaxMatrixEntries + 1> im{};
    ElementPhases phases;

    double& re_at(int i, int j) { return re[static_cast<std::size_t>(packed_index(i, j, n))]; }
    double& im_at(int i, int j) { return im[static_cast<std::size_t>(packed_index(i, j, n))]; }
    double re_at(int i, int j) const { return re[static_cast<std::size_t>(packed_index(i, j, n))]; }
    double im_at(int i, int j) const { return im[static_cast<std::size_t>(packed_index(i, j, n))]; }
};

// Fills the matrix of the design's N elements at f MHz: the self impedances of
// elements 1..N in order (the last one fixes the engine wave number), then every
// mutual impedance. Throws yagi::RunTimeError for a degenerate design.
void fill_matrix(const yagi::EngineGeometry& geometry, double frequency, ImpedanceMatrix& matrix);

}  // namespace argelon
