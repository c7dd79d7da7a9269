// PC text made safe for JSON and for messages.
#include "platform/system/pc_text.h"

#include <gtest/gtest.h>

namespace yagi {
namespace {

TEST(PcText, EveryByteBecomesValidUtf8) {
    // Code page 437: 0x81 is u-umlaut, 0xC4 the horizontal box line, 0xE1 sharp s,
    // 0xFF the no-break space.
    EXPECT_EQ(pc_text_to_utf8("M\x81nchen"), "M\u00FCnchen");
    EXPECT_EQ(pc_text_to_utf8("\xC4\xE1\xFF"), "\u2500\u00DF\u00A0");
    EXPECT_EQ(pc_text_to_utf8("10.5\r\n"), "10.5\r\n");
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = pc_text_to_utf8(all);
    EXPECT_EQ(printable(utf8.substr(128)), utf8.substr(128));  // all valid, none control
}

TEST(PcText, ControlBytesAreWrittenOut) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"\x1b[2J12", "\\x1b[2J12"},
        {"a\tb\x7f", "a\\x09b\\x7f"},
        {"\xff\xfe", "\\xff\\xfe"},  // not UTF-8
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},                            // the C1 CSI in UTF-8 form
        {"\u00dcbung \u2500", "\u00dcbung \u2500"},  // valid UTF-8 stays
        {"\xe2\x94", "\\xe2\\x94"},                  // cut short
        {"C:\\ANT", "C:\\ANT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace yagi
