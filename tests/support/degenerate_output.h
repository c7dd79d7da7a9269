#pragma once
// What a command given degenerate input must never print or save, and the
// words of a command line written as one text in a table of cases:
//   expect_no_bad_numbers(run.out, "stdout");
//   expect_no_bad_numbers(design_text, "OUT.INP", ReadBack::Yes);
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace yagi::test {

enum class ReadBack { No, Yes };

// No NaN, no infinity, no count wrapped negative; in a file that is read back
// (a design file) no mask's "%" overflow mark either, since the value after it
// reads back as 0. Elsewhere "%" is the masks' own mark of a value too wide.
inline void expect_no_bad_numbers(const std::string& text, const std::string& where,
                                  ReadBack read_back = ReadBack::No) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(lower.find("nan"), std::string::npos) << where << ":\n" << text;
    EXPECT_EQ(lower.find("inf"), std::string::npos) << where << ":\n" << text;
    EXPECT_EQ(lower.find("-2147483"), std::string::npos) << where << ":\n" << text;
    EXPECT_EQ(lower.find("-32768"), std::string::npos) << where << ":\n" << text;
    if (read_back == ReadBack::Yes) {
        EXPECT_EQ(lower.find('%'), std::string::npos) << where << ":\n" << text;
    }
}

// The blank-separated words of `args`, each word found in `names` replaced.
inline std::vector<std::string> command_words(const std::string& args,
                                              const std::map<std::string, std::string>& names) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < args.size()) {
        const std::size_t j = std::min(args.find(' ', i), args.size());
        std::string word = args.substr(i, j - i);
        if (const auto it = names.find(word); it != names.end()) {
            word = it->second;
        }
        if (!word.empty()) {
            words.push_back(word);
        }
        i = j + 1;
    }
    return words;
}

}  // namespace yagi::test
