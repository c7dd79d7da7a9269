#include "dorvek/ui/help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/terminal/terminal.h"

namespace dorvek {
namespace {

TEST(DorvekHelpTopicsTest, EveryWindowHoldsExactlyItsLines) {
    struct Expected {
        const char* heading;
        int row1, col1, row2, col2;
    };
    const Expected expected[] = {
        {"Using This Program:", 3, 5, 17, 75},
        {"Elementing Mounting:", 3, 6, 11, 74},
        {"Units for Element Length-Spacing/Diameter:", 3, 6, 8, 74},
        {"Saving to File:", 3, 5, 9, 75},
    };
    for (int n = 1; n <= kHelpTopicCount; ++n) {
        const Expected& e = expected[n - 1];
        const HelpTopic* t = help_topic(static_cast<Help>(n));
        ASSERT_NE(t, nullptr) << n;
        EXPECT_EQ(t->lines.front(), e.heading);
        EXPECT_EQ(t->row1, e.row1);
        EXPECT_EQ(t->col1, e.col1);
        EXPECT_EQ(t->row2, e.row2);
        EXPECT_EQ(t->col2, e.col2);
        // The text, then the separator and the OK button rows.
        EXPECT_EQ(static_cast<int>(t->lines.size()) + 2, t->row2 - t->row1 + 1) << "topic " << n;
        // As wide as the longest line, give or take a little.
        int longest = 0;
        for (std::string_view line : t->lines) {
            longest = std::max(longest, yagi::text_length(line));
            EXPECT_EQ(line.find('|'), std::string_view::npos) << "topic " << n;
        }
        const int width = t->col2 - t->col1 + 1;
        EXPECT_LE(longest, width) << "topic " << n;
        EXPECT_GE(longest, width - 3) << "topic " << n;
    }
}

TEST(DorvekHelpTopicsTest, OnlyTopicsOneToFourExist) {
    EXPECT_EQ(help_topic(Help::None), nullptr);
    EXPECT_EQ(help_topic(static_cast<Help>(5)), nullptr);
    EXPECT_EQ(help_topic(static_cast<Help>(-1)), nullptr);
}

TEST(DorvekHelpTopicsTest, TheCheckSymbolIsShownBetweenQuotes) {
    const std::string text = help_text(*help_topic(Help::UsingProgram));
    EXPECT_NE(text.find("\"" + yagi::pc_text(175) + "\""), std::string::npos);
    EXPECT_EQ(text.rfind("Using This Program:|", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 13);
}

}  // namespace
}  // namespace dorvek
