#pragma once
// How test failures print the toolkit's codes: by name, not as raw bytes.
#include <iterator>
#include <ostream>

#include "platform/toolkit/toolkit.h"

namespace yagi {

inline void PrintTo(DialogCode code, std::ostream* os) {
    static constexpr const char* kNames[] = {
        "None", "Button", "Field", "3",     "4",     "5",  "Enter", "Tab", "ShiftTab", "Escape",
        "Up",   "Down",   "Left",  "Right", "Space", "15", "Home",  "End", "PgUp",     "PgDn"};
    const auto i = static_cast<std::size_t>(code);
    *os << "DialogCode::" << (i < std::size(kNames) ? kNames[i] : "?");
}

}  // namespace yagi
