#pragma once
// Vectors of the design file: the exact text written for design records, for
// element rows of any count and for a DORVEK design, with the date of the
// clock (fixed by SOURCE_DATE_EPOCH), and the values the file refuses.
#include <string>

#include "tools/vectors/vector_json.h"

namespace vectors {

Json design_file_vectors(const std::string& date);

}  // namespace vectors
