#pragma once
// Screen snapshots: rows of the 80x25 screen compared with a multi-line
// literal, row by row, trailing blanks ignored. On a difference every row of
// the stretch is printed, "  " where it agrees, "- " expected and "+ " shown
// where it does not:
//
//   EXPECT_SCREEN_ROWS(vt.screen(), 9, R"(
//                             ┌────────────────────────────┐
//                             │           Quit?            │ )");
//
// The literal's first line break is skipped, so the rows can start on the line
// after the opening quote.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/terminal.h"

namespace yagi::test {

inline std::string trim_right(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

inline std::vector<std::string> snapshot_lines(std::string_view text) {
    if (!text.empty() && text.front() == '\n') {
        text.remove_prefix(1);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        lines.push_back(trim_right(std::string(text.substr(start, stop - start))));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

inline ::testing::AssertionResult screen_rows_are(const Screen& screen, int first_row,
                                                  std::string_view expected) {
    const std::vector<std::string> want = snapshot_lines(expected);
    bool same = true;
    std::ostringstream diff;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const int row = first_row + static_cast<int>(i);
        const std::string shown = row <= kScreenRows ? trim_right(screen.row_text(row)) : "";
        if (shown == want[i]) {
            diff << "\n  " << row << "\t" << shown;
            continue;
        }
        same = false;
        diff << "\n- " << row << "\t" << want[i] << "\n+ " << row << "\t" << shown;
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the screen differs from row " << first_row << ":" << diff.str();
}

}  // namespace yagi::test

#define EXPECT_SCREEN_ROWS(screen, first_row, expected) \
    EXPECT_TRUE(::yagi::test::screen_rows_are((screen), (first_row), (expected)))
