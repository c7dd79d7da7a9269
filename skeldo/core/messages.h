#pragma once
// SKELDO's own message texts, blanks included, as the screens show them.
#include <string>
#include <string_view>

#include "skeldo/core/taper_table.h"

namespace skeldo {

inline constexpr std::string_view kExceedsElements = " Exceeds 16 elements ";
inline constexpr std::string_view kFileTooLarge = "File too large for SKELDO ... ";
inline constexpr std::string_view kMustDeriveLengths =
    "  Must derive equivalent cylindrical lengths  ";
inline constexpr std::string_view kLoadingError = "Loading error";

// "  Error in data... Check YAG file  ": a division by zero in a conversion.
inline std::string data_error_message(FileType type) {
    return "  Error in data... Check " + std::string(file_type_text(type)) + " file  ";
}

}  // namespace skeldo
