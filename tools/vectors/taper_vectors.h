#pragma once
// Vectors of SKELDO's conversions: the W2PV equivalent of tapered elements in
// both variants, the rescaling of a one-section element, the tip search and the
// boom-mounting rules (plates, elements through the boom).
#include "tools/vectors/vector_json.h"

namespace vectors {

Json taper_equivalent_vectors();
Json tip_search_vectors();
Json mounting_vectors();

}  // namespace vectors
