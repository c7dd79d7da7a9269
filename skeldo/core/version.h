#pragma once

namespace skeldo {
// The program's own version, as its status line shows it.
inline constexpr const char* kVersion = "7.06";
// The identification line of the ARGELON design files SKELDO writes.
inline constexpr const char* kFileIdentification = "ARGELON FROM YO";
}  // namespace skeldo
