/*
 * Finds where an element diameter falls among the length-table rows. It then computes a director's
 * length from one row, or interpolates linearly between two.
 */
#include "dorvek/core/length_table.h"

#include <cmath>

namespace dorvek {

namespace {
// Rows are numbered from 1, as TableLookup counts them; at() rejects 0 or any number above the
// table size.
const LengthTableRow& row(int number) {
    return kLengthTable.at(static_cast<std::size_t>(number - 1));
}
}  // namespace

TableLookup look_up_diameter(double diameter) {
    constexpr int kRows = static_cast<int>(kLengthTable.size());
    int lower = 0;
    // The rows rise in diameter, so the first row not below the diameter ends the scan. Example:
    // 0.004 gives lower 2, upper 3 and fraction (0.004 - 0.003) / (0.005 - 0.003) = 0.5.
    for (int r = 1; r <= kRows; ++r) {
        const double d = row(r).diameter;
        if (d == diameter) {
            return {r, r, 0.0};
        }
        if (d < diameter) {
            lower = r;
        } else {
            if (lower == 0) {
                return {1, 1, 0.0};  // below the first row: no lower row exists
            }
            return {lower, r, (diameter - row(lower).diameter) / (d - row(lower).diameter)};
        }
    }
    return {kRows, kRows, 0.0};  // above the last row
}

double director_length(const LengthTableRow& r, int n) {
    const double x = static_cast<double>(n);
    return (r.a - r.b * std::log(x)) * (1.0 - r.c * std::exp(-r.k * x));
}

double director_length(const TableLookup& where, int n) {
    const double a = director_length(row(where.lower), n);
    // An exact match, or a diameter outside the table, needs no second row.
    if (where.lower == where.upper) {
        return a;
    }
    const double b = director_length(row(where.upper), n);
    return (b - a) * where.fraction + a;
}

}  // namespace dorvek
