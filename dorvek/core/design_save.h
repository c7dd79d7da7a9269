#pragma once
// Saving a design as a design file for ARGELON: the save table (one row per
// element: length, position from the reflector, diameter, as number texts in
// inches or centimetres) written through the shared design file writer with
// the identification "ARGELON". Lengths are the boomless ones, which is why only
// a boomless design in inches or centimetres can be saved.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/design_record.h"
#include "dorvek/core/design_state.h"

namespace dorvek {

inline constexpr std::string_view kFileIdentification = "ARGELON";

// Why a design cannot be saved.
inline constexpr std::string_view kNotSavable =
    "only a boomless design in inches or centimetres can be saved as a design file";

// Rows for the reflector, the driven element and the directors in order. Throws
// yagi::DesignFileError when the design cannot be saved.
std::vector<yagi::ElementTexts> save_table(const Design& design);

// The design file's text and the writing of it (atomically; a failure leaves
// any old file as it was). Throw yagi::DesignFileError when the design cannot
// be saved or a value is too wide for the file; a write failure raises the
// run-time error with the system's failure number.
std::string design_file_text(const Design& design, std::string_view date);
void save_design(const Design& design, const std::filesystem::path& path, std::string_view date);

// For a design of more than 44 elements, the notice that ARGELON analyses at
// most 44 (the file is saved all the same).
std::optional<std::string> element_limit_notice(const Design& design);

}  // namespace dorvek
