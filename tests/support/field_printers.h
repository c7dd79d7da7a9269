#pragma once
// How test failures print the field editor's results and the status cues.
#include <iterator>
#include <ostream>

#include "common/ui/field_input.h"
#include "common/ui/status_line.h"

namespace yagi {

inline void PrintTo(FieldEnd end, std::ostream* os) {
    static constexpr const char* kNames[] = {"Typed", "Escape", "Enter", "Navigate", "MenuClick"};
    const auto i = static_cast<std::size_t>(end);
    *os << "FieldEnd::" << (i < std::size(kNames) ? kNames[i] : "?");
}

inline void PrintTo(Cue cue, std::ostream* os) {
    *os << "Cue(" << static_cast<int>(cue) << ")";
}

// A whole result: how it ended, its text and its place.
inline void PrintTo(const FieldResult& r, std::ostream* os) {
    PrintTo(r.end, os);
    *os << " \"" << r.text << "\" at " << r.row << "," << r.col;
}

}  // namespace yagi
