// PC characters on the text screen, and the Alt key letters.
#include "platform/system/pc_character.h"
#include "platform/terminal/terminal.h"

namespace yagi {

char32_t pc_char(int code) {
    return pc_character(static_cast<unsigned char>(code & 0xFF));
}

std::string pc_text(int code) {
    return encode_utf8(pc_char(code));
}

int alt_scan_code(char letter) {
    // Scan codes of the letter keys on the PC keyboard, A to Z.
    static constexpr int kCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z')
        return 0;
    return kCodes[letter - 'A'];
}

char alt_key_char(int scan_code) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (alt_scan_code(c) == scan_code)
            return c;
    }
    return 0;
}

}  // namespace yagi
