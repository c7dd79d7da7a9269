#include "platform/terminal/escape_sequence.h"

#include <string>

namespace yagi {

namespace {

constexpr std::size_t kLongestSequence = 32;

bool is_parameter(char32_t c) {
    return c >= 0x30 && c <= 0x3F;
}
bool is_intermediate(char32_t c) {
    return c >= 0x20 && c <= 0x2F;
}
bool is_final(char32_t c) {
    return c >= 0x40 && c <= 0x7E;
}

// The first number of a parameter text ("15;2" -> 15), 0 when there is none.
int first_parameter(const std::u32string& params) {
    int value = 0;
    for (char32_t c : params) {
        if (c < U'0' || c > U'9')
            break;
        value = value * 10 + static_cast<int>(c - U'0');
        if (value > 1000)
            break;
    }
    return value;
}

// ESC [ n ~ (VT220, xterm, rxvt, Linux console).
std::optional<Key> tilde_key(int n) {
    switch (n) {
        case 1:
        case 7:
            return keys::kHome;
        case 2:
            return keys::kIns;
        case 3:
            return keys::kDel;
        case 4:
        case 8:
            return keys::kEnd;
        case 5:
            return keys::kPgUp;
        case 6:
            return keys::kPgDn;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return keys::function_key(n - 10);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return keys::function_key(n - 11);
        case 23:
        case 24:
            return keys::function_key(n - 12);
        default:
            return std::nullopt;
    }
}

// The final letter shared by the CSI and SS3 forms: cursor keys, Home, End,
// F1-F4 and Shift+Tab.
std::optional<Key> letter_key(char32_t final) {
    switch (final) {
        case U'A':
            return keys::kUp;
        case U'B':
            return keys::kDown;
        case U'C':
            return keys::kRight;
        case U'D':
            return keys::kLeft;
        case U'H':
            return keys::kHome;
        case U'F':
            return keys::kEnd;
        case U'P':
        case U'Q':
        case U'R':
        case U'S':
            return keys::function_key(static_cast<int>(final - U'P') + 1);
        case U'Z':
            return keys::kShiftTab;
        default:
            return std::nullopt;
    }
}

// The keypad in application mode (ESC O p ... ESC O y, Enter and operators).
std::optional<Key> keypad_key(char32_t final) {
    if (final >= U'p' && final <= U'y')
        return Key{U'0' + (final - U'p'), 0};
    switch (final) {
        case U'M':
            return keys::kEnter;
        case U'j':
            return Key{U'*', 0};
        case U'k':
            return Key{U'+', 0};
        case U'm':
            return Key{U'-', 0};
        case U'n':
            return Key{U'.', 0};
        case U'o':
            return Key{U'/', 0};
        default:
            return std::nullopt;
    }
}

// Parameters and intermediates up to the final character. The decoding of a
// sequence that stops early, or meets a character no sequence holds, has no
// key; such a stray character is read again.
struct Body {
    std::u32string params;
    std::optional<char32_t> final;
    std::optional<char32_t> stray;
};

Body read_body(const NextCharWithinDelay& next, std::optional<char32_t> first) {
    Body body;
    std::optional<char32_t> c = first;
    while (c && body.params.size() < kLongestSequence) {
        if (is_final(*c)) {
            body.final = c;
            return body;
        }
        if (!is_parameter(*c) && !is_intermediate(*c)) {
            body.stray = c;
            return body;
        }
        body.params += *c;
        c = next();
    }
    return body;
}

EscapeDecoding decode_csi(const NextCharWithinDelay& next, char32_t first) {
    // The Linux console's F1-F5: ESC [ [ A ... ESC [ [ E.
    if (first == U'[') {
        const std::optional<char32_t> letter = next();
        if (letter && *letter >= U'A' && *letter <= U'E')
            return {keys::function_key(static_cast<int>(*letter - U'A') + 1), std::nullopt};
        return {std::nullopt, std::nullopt};
    }
    const Body body = read_body(next, first);
    if (!body.final)
        return {std::nullopt, body.stray};
    if (*body.final == U'~')
        return {tilde_key(first_parameter(body.params)), std::nullopt};
    // A mouse report of the X10 form carries three raw bytes after ESC [ M.
    if (*body.final == U'M' && body.params.empty()) {
        for (int i = 0; i < 3 && next(); ++i) {
        }
        return {std::nullopt, std::nullopt};
    }
    // rxvt's Shift+F keys and modified keys end in '$', '^' or '@'; they are
    // read whole and dropped like every other unknown sequence.
    return {letter_key(*body.final), std::nullopt};
}

EscapeDecoding decode_ss3(const NextCharWithinDelay& next, char32_t first) {
    const Body body = read_body(next, first);
    if (!body.final)
        return {std::nullopt, body.stray};
    if (std::optional<Key> k = letter_key(*body.final))
        return {k, std::nullopt};
    return {keypad_key(*body.final), std::nullopt};
}

}  // namespace

EscapeDecoding decode_escape(const NextCharWithinDelay& next) {
    const std::optional<char32_t> c = next();
    if (!c)
        return {keys::kEscape, std::nullopt};
    if (*c == U'[' || *c == U'O') {
        // Only a sequence when its next character follows at once; otherwise
        // Alt+O, or Escape and '['.
        const std::optional<char32_t> first = next();
        if (first)
            return *c == U'[' ? decode_csi(next, *first) : decode_ss3(next, *first);
        if (*c == U'O')
            return {alt_key('O'), std::nullopt};
        return {keys::kEscape, c};
    }
    if (*c < 128 && alt_scan_code(static_cast<char>(*c)) != 0)
        return {alt_key(static_cast<char>(*c)), std::nullopt};
    return {keys::kEscape, c};
}

}  // namespace yagi
