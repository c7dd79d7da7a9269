#include "argelon/engine/current_solver.h"

#include <cmath>
#include <complex>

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

}  // namespace

void solve_currents(ImpedanceMatrix& matrix, Currents& currents) {
    const int n = matrix.n;
    double* zr = matrix.re.data();
    double* zi = matrix.im.data();
    // row[i] + j is the packed index of (i, j).
    std::array<int, kMaxElements + 1> row{};
    for (int i = 1; i <= n; ++i) {
        row[static_cast<std::size_t>(i)] = packed_index(i, 0, n);
    }
    const auto at = [&row](int i, int j) { return row[static_cast<std::size_t>(i)] + j; };
    std::array<double, kMaxElements + 1> pivot_norms{};

    // Factorisation: U(i,j) replaces Z(i,j). Once row i of U is known it is taken
    // off the rows below (Z(j,l) -= U(i,j) U(i,l)), so every entry still receives
    // its products in increasing i, and each row's update runs along contiguous
    // storage.
    for (int i = 1; i <= n; ++i) {
        const int ii = at(i, i);
        const ComplexValue u = pivot_root(zr[ii], zi[ii]);
        zr[ii] = u.re;
        zi[ii] = u.im;
        const double norm = pivot_norm(u);
        pivot_norms[static_cast<std::size_t>(i)] = norm;
        for (int j = i + 1; j <= n; ++j) {
            const int ij = at(i, j);
            const double ar = zr[ij];
            const double ai = zi[ij];
            // (a + jb) / (c + jd) = ((ac + bd) + j(bc - ad)) / (c^2 + d^2)
            zr[ij] = (ar * u.re + ai * u.im) / norm;
            zi[ij] = (ai * u.re - ar * u.im) / norm;
        }
        for (int j = i + 1; j <= n; ++j) {
            const double fr = zr[at(i, j)];
            const double fi = zi[at(i, j)];
            const double* ur = zr + at(i, 0);
            const double* ui = zi + at(i, 0);
            double* rr = zr + at(j, 0);
            double* ri = zi + at(j, 0);
            for (int l = j; l <= n; ++l) {
                rr[l] -= ur[l] * fr - ui[l] * fi;
                ri[l] -= ur[l] * fi + ui[l] * fr;
            }
        }
    }

    // V = 1 + j0 at the driven element.
    currents.n = n;
    double* vr = currents.re.data();
    double* vi = currents.im.data();
    for (int e = 0; e <= kMaxElements; ++e) {
        vr[e] = 0.0;
        vi[e] = 0.0;
    }
    if (n >= 2) {
        vr[2] = 1.0;
    }

    // Forward substitution, U^T w = V.
    for (int i = 1; i <= n; ++i) {
        double ar = vr[i];
        double ai = vi[i];
        for (int k = 1; k < i; ++k) {
            const int ki = at(k, i);
            ar -= zr[ki] * vr[k] - zi[ki] * vi[k];
            ai -= zr[ki] * vi[k] + zi[ki] * vr[k];
        }
        const int ii = at(i, i);
        const double norm = pivot_norms[static_cast<std::size_t>(i)];
        vr[i] = (ar * zr[ii] + ai * zi[ii]) / norm;
        vi[i] = (ai * zr[ii] - ar * zi[ii]) / norm;
    }
    // Backward substitution, U I = w.
    for (int r = n; r >= 1; --r) {
        double ar = vr[r];
        double ai = vi[r];
        for (int k = r + 1; k <= n; ++k) {
            const int rk = at(r, k);
            ar -= zr[rk] * vr[k] - zi[rk] * vi[k];
            ai -= zr[rk] * vi[k] + zi[rk] * vr[k];
        }
        const int rr = at(r, r);
        const double norm = pivot_norms[static_cast<std::size_t>(r)];
        vr[r] = (ar * zr[rr] + ai * zi[rr]) / norm;
        vi[r] = (ai * zr[rr] - ar * zi[rr]) / norm;
    }
    for (int e = 1; e <= n; ++e) {
        yagi::check_finite(vr[e]);
        yagi::check_finite(vi[e]);
    }
}

ComplexValue feed_impedance(const Currents& currents) {
    const std::complex<double> i2(currents.re[2], currents.im[2]);
    const double norm = i2.real() * i2.real() + i2.imag() * i2.imag();
    // 1 / (c + jd) = (c - jd) / (c^2 + d^2)
    return {yagi::checked_divide(i2.real(), norm), yagi::checked_divide(-i2.imag(), norm)};
}

}  // namespace argelon
