#include "common/ui/escape_poll.h"

#include <variant>

namespace yagi {

bool escape_pending(Terminal& term) {
    const auto event = term.read_event_nowait();
    if (!event) {
        return false;
    }
    if (const Key* k = std::get_if<Key>(&*event); k != nullptr && *k == keys::kEscape) {
        return true;
    }
    term.push_back(*event);
    return false;
}

}  // namespace yagi
