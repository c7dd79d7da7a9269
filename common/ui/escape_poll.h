#pragma once
// The look for Escape between the steps of a long computation.
#include "platform/terminal/terminal.h"

namespace yagi {

// Escape pressed since the last look; any other key or click is kept for later.
bool escape_pending(Terminal& term);

}  // namespace yagi
