#pragma once

namespace argelon {
// The program's own version; the identification line of its design files stays
// "ARGELON 3.0", which other programs of the suite expect.
inline constexpr const char* kVersion = "3.0.0";
inline constexpr const char* kFileIdentification = "ARGELON 3.0";
}  // namespace argelon
