#include "argelon/ui/help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/terminal/terminal.h"

namespace argelon {
namespace {

TEST(HelpTopicsTest, EveryWindowHoldsExactlyItsLines) {
    const char* headings[] = {"General Information:",
                              "VSWR, IMPEDANCE, and BANDWIDTH:",
                              "Using Graphic Plots:",
                              "Elements:",
                              "MAXIMIZE:",
                              "Using ARGELON:",
                              "ARGELON Files:",
                              "Display Selection:",
                              "Scaling Dimensions:",
                              "Smith Chart:",
                              "Gain, F/B, and VSWR Graph:"};
    for (int n = 1; n <= kHelpTopicCount; ++n) {
        const HelpTopic* t = help_topic(static_cast<Help>(n));
        ASSERT_NE(t, nullptr) << n;
        EXPECT_EQ(t->lines.front(), headings[n - 1]);
        // The text, then the separator and the OK button rows.
        EXPECT_EQ(static_cast<int>(t->lines.size()) + 2, t->row2 - t->row1 + 1) << "topic " << n;
        const int width = t->col2 - t->col1 + 1;
        int longest = 0;
        for (std::string_view line : t->lines) {
            longest = std::max(longest, yagi::text_length(line));
            EXPECT_EQ(line.find('|'), std::string_view::npos) << "topic " << n;
        }
        EXPECT_LE(longest, width) << "topic " << n;
        EXPECT_GE(longest, width - 3) << "topic " << n;
        EXPECT_GE(t->row1, 3);
        EXPECT_LE(t->row2, 22);
    }
}

TEST(HelpTopicsTest, OnlyTopicsOneToElevenExist) {
    EXPECT_EQ(help_topic(static_cast<Help>(0)), nullptr);
    EXPECT_EQ(help_topic(static_cast<Help>(12)), nullptr);
    EXPECT_EQ(help_topic(static_cast<Help>(-1)), nullptr);
}

TEST(HelpTopicsTest, TextEndsEveryLineWithTheSeparator) {
    const HelpTopic* t = help_topic(static_cast<Help>(8));
    const std::string text = help_text(*t);
    EXPECT_EQ(text.rfind("Display Selection:|", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 7);
    EXPECT_EQ(text.back(), '|');
    // The VSWR topic quotes the term and writes the ohm sign.
    const std::string vswr = help_text(*help_topic(static_cast<Help>(2)));
    EXPECT_NE(vswr.find("\"Normalized Radiation Resistance\""), std::string::npos);
    EXPECT_NE(vswr.find(yagi::pc_text(234)), std::string::npos);
}

}  // namespace
}  // namespace argelon
