#include "argelon/engine/current_solver.h"

#include <cmath>
#include <complex>

#include "argelon/engine/vector_clones.h"
#include "common/core/checked_math.h"

namespace argelon {

namespace {

// Principal square root of a pivot; a zero pivot cannot divide.
ComplexValue pivot_root(double re, double im) {
    const std::complex<double> root = std::sqrt(std::complex<double>(re, im));
    if (root.real() == 0.0 && root.imag() == 0.0) {
        throw yagi::RunTimeError(yagi::kDivisionByZero, "Division by zero");
    }
    return {root.real(), root.imag()};
}

// |U(i,i)|^2, the denominator of every division by the pivot.
double pivot_norm(ComplexValue u) {
    const double norm = u.re * u.re + u.im * u.im;
    if (norm == 0.0) {
        throw yagi::RunTimeError(yagi::kDivisionByZero, "Division by zero");
    }
    return norm;
}

// Where each row of the packed upper triangle starts: row(i) + j is the
// packed index of (i, j).
struct PackedRows {
    explicit PackedRows(int n) {
        for (int i = 1; i <= n; ++i) {
            start[static_cast<std::size_t>(i)] = packed_index(i, 0, n);
        }
    }
    int at(int i, int j) const { return start[static_cast<std::size_t>(i)] + j; }
    std::array<int, kMaxElements + 1> start{};
};

using PivotNorms = std::array<double, kMaxElements + 1>;

// Takes row i of U off the rows below it: Z(j,l) -= U(i,j) U(i,l) for
// i < j <= l <= n, along contiguous storage.
YAGI_VECTOR_CLONES
void eliminate_row(double* zr, double* zi, const PackedRows& rows, int i, int n) {
    for (int j = i + 1; j <= n; ++j) {
        const double fr = zr[rows.at(i, j)];
        const double fi = zi[rows.at(i, j)];
        const double* __restrict ur = zr + rows.at(i, 0);
        const double* __restrict ui = zi + rows.at(i, 0);
        double* __restrict rr = zr + rows.at(j, 0);
        double* __restrict ri = zi + rows.at(j, 0);
        for (int l = j; l <= n; ++l) {
            rr[l] -= ur[l] * fr - ui[l] * fi;
            ri[l] -= ur[l] * fi + ui[l] * fr;
        }
    }
}

// Factorisation: U(i,j) replaces Z(i,j). Once row i of U is known it is taken
// off the rows below (Z(j,l) -= U(i,j) U(i,l)), so every entry still receives
// its products in increasing i, and each row's update runs along contiguous
// storage.
void factorise(ImpedanceMatrix& matrix, const PackedRows& rows, PivotNorms& pivot_norms) {
    const int n = matrix.n;
    double* zr = matrix.re.data();
    double* zi = matrix.im.data();
    for (int i = 1; i <= n; ++i) {
        const int ii = rows.at(i, i);
        const ComplexValue u = pivot_root(zr[ii], zi[ii]);
        zr[ii] = u.re;
        zi[ii] = u.im;
        const double norm = pivot_norm(u);
        pivot_norms[static_cast<std::size_t>(i)] = norm;
        for (int j = i + 1; j <= n; ++j) {
            const int ij = rows.at(i, j);
            const double ar = zr[ij];
            const double ai = zi[ij];
            // (a + jb) / (c + jd) = ((ac + bd) + j(bc - ad)) / (c^2 + d^2)
            zr[ij] = (ar * u.re + ai * u.im) / norm;
            zi[ij] = (ai * u.re - ar * u.im) / norm;
        }
        eliminate_row(zr, zi, rows, i, n);
    }
}

// Forward substitution U^T w = V, then backward substitution U I = w, in place
// on the currents, which hold V on entry.
void substitute(const ImpedanceMatrix& matrix, const PackedRows& rows,
                const PivotNorms& pivot_norms, Currents& currents) {
    const int n = matrix.n;
    const double* zr = matrix.re.data();
    const double* zi = matrix.im.data();
    double* vr = currents.re.data();
    double* vi = currents.im.data();
    for (int i = 1; i <= n; ++i) {
        double ar = vr[i];
        double ai = vi[i];
        for (int k = 1; k < i; ++k) {
            const int ki = rows.at(k, i);
            ar -= zr[ki] * vr[k] - zi[ki] * vi[k];
            ai -= zr[ki] * vi[k] + zi[ki] * vr[k];
        }
        const int ii = rows.at(i, i);
        const double norm = pivot_norms[static_cast<std::size_t>(i)];
        vr[i] = (ar * zr[ii] + ai * zi[ii]) / norm;
        vi[i] = (ai * zr[ii] - ar * zi[ii]) / norm;
    }
    for (int r = n; r >= 1; --r) {
        double ar = vr[r];
        double ai = vi[r];
        for (int k = r + 1; k <= n; ++k) {
            const int rk = rows.at(r, k);
            ar -= zr[rk] * vr[k] - zi[rk] * vi[k];
            ai -= zr[rk] * vi[k] + zi[rk] * vr[k];
        }
        const int rr = rows.at(r, r);
        const double norm = pivot_norms[static_cast<std::size_t>(r)];
        vr[r] = (ar * zr[rr] + ai * zi[rr]) / norm;
        vi[r] = (ai * zr[rr] - ar * zi[rr]) / norm;
    }
}

}  // namespace

void solve_currents(ImpedanceMatrix& matrix, Currents& currents) {
    const int n = matrix.n;
    const PackedRows rows(n);
    PivotNorms pivot_norms{};
    factorise(matrix, rows, pivot_norms);

    // V = 1 + j0 at the driven element.
    currents.n = n;
    currents.re.fill(0.0);
    currents.im.fill(0.0);
    if (n >= 2) {
        currents.re[2] = 1.0;
    }
    substitute(matrix, rows, pivot_norms, currents);
    for (int e = 1; e <= n; ++e) {
        yagi::check_finite(currents.re[e]);
        yagi::check_finite(currents.im[e]);
    }
}

ComplexValue feed_impedance(const Currents& currents) {
    const std::complex<double> i2(currents.re[2], currents.im[2]);
    const double norm = i2.real() * i2.real() + i2.imag() * i2.imag();
    // 1 / (c + jd) = (c - jd) / (c^2 + d^2)
    return {yagi::checked_divide(i2.real(), norm), yagi::checked_divide(-i2.imag(), norm)};
}

}  // namespace argelon
