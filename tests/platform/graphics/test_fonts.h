#pragma once
// The console fonts, read once for all tests of a program.
#include "platform/graphics/text_fonts.h"

namespace yagi::test {

inline const TextFonts& test_fonts() {
    static const TextFonts fonts = load_text_fonts();
    return fonts;
}

}  // namespace yagi::test
