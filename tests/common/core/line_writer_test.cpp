#include "common/core/line_writer.h"

#include <gtest/gtest.h>

namespace yagi {
namespace {

TEST(LineWriterTest, TabPadsOrStartsANewLineWhenPastTheColumn) {
    LineWriter w;
    w.text("AB").tab(5).text("C");
    EXPECT_EQ(w.str(), "AB  C");
    EXPECT_EQ(w.column(), 6);
    w.tab(6).text("D");  // already at column 6: nothing added
    EXPECT_EQ(w.str(), "AB  CD");
    w.tab(3).text("X");
    EXPECT_EQ(w.str(), "AB  CD\r\n  X");
}

TEST(LineWriterTest, NumbersWithoutAMaskAreFollowedByOneBlank) {
    LineWriter w;
    w.text("N =").number(5).text("|").number(-0.5).text("|").number_single(1.0 / 3.0).end_line();
    EXPECT_EQ(w.str(), "N = 5 |-.5 | .3333333 \r\n");
}

TEST(LineWriterTest, CommaMovesToTheNextFourteenColumnZone) {
    LineWriter w;
    w.text("A").zone().text("B").zone();
    EXPECT_EQ(w.str(), "A" + std::string(13, ' ') + "B" + std::string(13, ' '));
    EXPECT_EQ(w.column(), 29);
    w.text(std::string(14, 'x')).zone();  // exactly on a zone start already filled
    EXPECT_EQ(w.column(), 57);
}

TEST(LineWriterTest, MaskedValuesAndLineEnds) {
    LineWriter w;
    w.tab(3).masked("##.#", 3.14159).end_line().text("Z");
    EXPECT_EQ(w.str(), "   3.1\r\nZ");
    EXPECT_EQ(w.column(), 2);
}

}  // namespace
}  // namespace yagi
