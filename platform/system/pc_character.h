#pragma once
// The PC character set (code page 437): the one table the text screen and the
// console fonts of the graph screens share.

namespace yagi {

// The Unicode character a PC character code shows as.
char32_t pc_character(unsigned char code);

}  // namespace yagi
