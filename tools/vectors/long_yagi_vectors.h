#pragma once
// Vectors of DORVEK's long-Yagi design: the director spacings, the gain and
// boom relation, the placements and element lengths of whole designs, and the
// boom-mounting correction.
#include "tools/vectors/vector_json.h"

namespace vectors {

Json long_yagi_vectors();

}  // namespace vectors
