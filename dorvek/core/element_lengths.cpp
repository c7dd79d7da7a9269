/*
 * Builds a placed design's element lengths in wavelengths. The fixed reflector length and each
 * director's table length are lengthened for the mounting; the driven element keeps its fixed
 * length.
 */
#include "dorvek/core/element_lengths.h"

#include "dorvek/core/length_table.h"
#include "platform/system/run_time_error.h"

namespace dorvek {

ElementLengths element_lengths(int directors, double element_diameter, Mounting mounting,
                               double boom_diameter) {
    // The count must fit the fixed director array; any count outside 0..kMaxDirectors raises the
    // subscript error instead.
    if (directors < 0 || directors > kMaxDirectors) {
        throw yagi::RunTimeError(yagi::kSubscriptOutOfRange, "Subscript out of range");
    }
    ElementLengths e;
    e.reflector = boom_corrected(kReflectorLength, mounting, boom_diameter);
    e.driven = kDrivenLength;
    e.directors = directors;
    // The diameter is looked up once, so every director interpolates between the same two rows.
    const TableLookup where = look_up_diameter(element_diameter);
    for (int n = 1; n <= directors; ++n) {
        e.director[static_cast<std::size_t>(n - 1)] =
            boom_corrected(director_length(where, n), mounting, boom_diameter);
    }
    return e;
}

}  // namespace dorvek
