#include "skeldo/ui/help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/terminal/terminal.h"

namespace skeldo {
namespace {

struct PageCase {
    Help topic;
    int page;
    const char* heading;
    int row1, col1, row2, col2;
};

TEST(SkeldoHelpTopicsTest, EveryPageHoldsExactlyItsLinesInItsWindow) {
    const PageCase cases[] = {
        {Help::UsingSkeldo, 1, "Using SKELDO 7.0:", 3, 5, 22, 75},
        {Help::Elements, 1, "Elements:", 3, 10, 17, 69},
        {Help::Files, 1, "SKELDO Files:", 3, 6, 13, 74},
        {Help::Mounting, 1, "Element to Boom mounting:", 3, 6, 18, 74},
        {Help::Mounting, 2, "Element to Boom mounting cont.:", 3, 6, 17, 74},
        {Help::CylindricalToTaper, 1, "Cylindrical to Tapered Elements:", 3, 6, 19, 74},
        {Help::TaperToCylindrical, 1, "Tapered to Cylindrical Elements:", 3, 6, 11, 74},
        {Help::Units, 1, "Units for Element Length-Spacing/Diameter:", 3, 6, 16, 74},
    };
    for (const PageCase& c : cases) {
        const HelpPage* p = help_page(c.topic, c.page);
        ASSERT_NE(p, nullptr) << c.heading;
        EXPECT_EQ(p->lines.front(), c.heading);
        EXPECT_EQ((std::array{p->row1, p->col1, p->row2, p->col2}),
                  (std::array{c.row1, c.col1, c.row2, c.col2}))
            << c.heading;
        // The text, then the separator and the button rows.
        EXPECT_EQ(static_cast<int>(p->lines.size()) + 2, p->row2 - p->row1 + 1) << c.heading;
        const int width = p->col2 - p->col1 + 1;
        int longest = 0;
        for (std::string_view line : p->lines) {
            longest = std::max(longest, yagi::text_length(line));
            EXPECT_EQ(line.find('|'), std::string_view::npos) << c.heading;
        }
        EXPECT_LE(longest, width) << c.heading;
        EXPECT_GE(longest, width - 3) << c.heading;
    }
}

TEST(SkeldoHelpTopicsTest, OnlyTheMountingTopicHasASecondPage) {
    EXPECT_EQ(help_page(Help::None), nullptr);
    EXPECT_EQ(help_page(static_cast<Help>(8)), nullptr);
    EXPECT_EQ(help_page(Help::Units, 2), nullptr);
    EXPECT_EQ(help_page(Help::Mounting, 3), nullptr);
    const std::string text = help_text(*help_page(Help::Mounting, 2));
    EXPECT_EQ(text.rfind("Element to Boom mounting cont.:|", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 13);
    // The figures the screens give.
    EXPECT_NE(text.find("0.35"), std::string::npos);
    EXPECT_NE(text.find("3.625"), std::string::npos);
    EXPECT_NE(help_text(*help_page(Help::Elements)).find("16 elements"), std::string::npos);
}

}  // namespace
}  // namespace skeldo
