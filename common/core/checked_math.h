#pragma once
// Arithmetic that raises the run-time error instead of producing an infinity or
// a NaN: the computations call these wherever a divisor or a logarithm argument
// can reach zero.
#include <cmath>
#include <complex>

#include "platform/system/run_time_error.h"

namespace yagi {

// Throws Overflow when x is not finite; returns x otherwise.
inline double check_finite(double x) {
    if (!std::isfinite(x)) {
        throw RunTimeError(kOverflow, "Overflow");
    }
    return x;
}

inline std::complex<double> check_finite(std::complex<double> z) {
    check_finite(z.real());
    check_finite(z.imag());
    return z;
}

inline double checked_divide(double a, double b) {
    if (b == 0.0) {
        throw RunTimeError(kDivisionByZero, "Division by zero");
    }
    return check_finite(a / b);
}

inline std::complex<double> checked_divide(std::complex<double> a, std::complex<double> b) {
    if (b == std::complex<double>(0.0, 0.0)) {
        throw RunTimeError(kDivisionByZero, "Division by zero");
    }
    return check_finite(a / b);
}

// Natural logarithm; zero or a negative argument is an illegal function call.
inline double checked_log(double x) {
    if (!(x > 0.0)) {
        throw RunTimeError(kIllegalFunctionCall,
                           "Illegal function call (logarithm of zero or of a negative number)");
    }
    return check_finite(std::log(x));
}

inline double checked_sqrt(double x) {
    if (x < 0.0 || std::isnan(x)) {
        throw RunTimeError(kIllegalFunctionCall,
                           "Illegal function call (square root of a negative number)");
    }
    return check_finite(std::sqrt(x));
}

}  // namespace yagi
