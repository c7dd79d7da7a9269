#pragma once
// Text read from files is in the PC character set (code page 437) and may hold
// any byte. Two ways to pass it on safely: as UTF-8 (for JSON), and with its
// control bytes written out (for messages on a terminal).
#include <string>
#include <string_view>

namespace yagi {

// Code page 437 to UTF-8: every byte is a character. Bytes below 128 stay as
// they are (control bytes included: JSON writes them escaped); 128 to 255
// become the PC's accented letters, box pieces and symbols.
std::string pc_text_to_utf8(std::string_view text);

// The text with control bytes (0-31, 127, and the C1 controls), and bytes that
// are not part of valid UTF-8, written as "\xHH"; a backslash stays as it is.
// An escape sequence in a file thus cannot act on the terminal a message goes to.
std::string printable(std::string_view text);

}  // namespace yagi
