#pragma once
// The keys a terminal sends as Escape followed by more characters, decoded
// whatever the terminal description says: the CSI forms (ESC [ ...), the SS3
// forms (ESC O ...), the rxvt and Linux console forms, and Alt+letter.
//
// A character counts as part of the sequence only when it arrives within the
// escape delay of the one before; the caller's source says so by giving the
// character, or nothing once the delay has passed. So ESC O typed by hand
// (Alt+O) stays Alt+O, and an Escape on its own stays Escape.
#include <functional>
#include <optional>

#include "platform/terminal/terminal.h"

namespace yagi {

// The next character when it arrives within the escape delay, nothing when
// the delay passed first.
using NextCharWithinDelay = std::function<std::optional<char32_t>()>;

struct EscapeDecoding {
    // The key the sequence stands for; nothing for a sequence no key of the
    // programs knows (read whole and dropped).
    std::optional<Key> key;
    // A character read after the Escape that does not belong to the sequence:
    // the caller reads it again as input of its own.
    std::optional<char32_t> unread;
    bool operator==(const EscapeDecoding&) const = default;
};

// Decodes what follows an Escape character that has just been read.
EscapeDecoding decode_escape(const NextCharWithinDelay& next);

}  // namespace yagi
