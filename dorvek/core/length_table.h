#pragma once
// The director lengths of a long Yagi: a seven-row table, indexed by the
// element diameter in wavelengths, of the coefficients of
//   l(n) = (A - B ln n) (1 - C e^(-K n)),
// interpolated linearly in the diameter between two rows.
#include <array>

namespace dorvek {

struct LengthTableRow {
    double diameter;  // D, element diameter in wavelengths
    double a;
    double b;
    double c;
    double k;
};

inline constexpr std::array<LengthTableRow, 7> kLengthTable{{
    {0.001, 0.4711, 0.018, 0.08398, 0.965},
    {0.003, 0.462, 0.01941, 0.08543, 0.9697},
    {0.005, 0.4538, 0.02117, 0.0951, 1.007},
    {0.007, 0.4491, 0.02274, 0.08801, 0.9004},
    {0.01, 0.4421, 0.02396, 0.1027, 1.038},
    {0.015, 0.4358, 0.02558, 0.1149, 1.034},
    {0.02, 0.4268, 0.02614, 0.1112, 1.036},
}};

// Where a diameter falls in the table (rows counted from 1). A diameter equal
// to a row's, or outside the table, uses one row alone: lower == upper and
// fraction 0 (below the first row the first, above the last the last).
struct TableLookup {
    int lower = 1;
    int upper = 1;
    double fraction = 0.0;  // (d - D_lower) / (D_upper - D_lower)
};

TableLookup look_up_diameter(double diameter);

// l(n) with the coefficients of one row; n >= 1.
double director_length(const LengthTableRow& row, int n);
// Director n's length for the looked-up diameter, before any boom correction.
double director_length(const TableLookup& where, int n);

}  // namespace dorvek
