#pragma once
// Runs a program's command line in-process on fuzzed words. The input's first
// line holds the words, separated by blanks; the rest of the input is a design
// file, written as "D.INP" and "D.YAG" into a fresh temporary directory that is
// the current directory while the command runs.
//
// Nothing may leave that directory: an input with a word holding "/" or ".." is
// not run, nor one naming the printer ("LPT") or standard input ("-"). Words
// naming a subcommand that starts other programs are not run either, and a
// subcommand whose work grows with a count runs only with that count given small.
//  - The command returns 0, 1 or 2 (or the stand-in status of the full-screen
//    program), and says why on standard error when it fails; it throws nothing.
//  - It leaves the current directory where it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "tests/support/temp_dir.h"

namespace yagi::fuzz {

// The status the stand-in for the full-screen program returns.
constexpr int kInteractiveStatus = 99;
constexpr std::size_t kMaxWords = 24;

struct FuzzedCommand {
    std::vector<std::string> words;
    std::string file;
};

inline FuzzedCommand split_input(const std::uint8_t* data, std::size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = all.find('\n');
    const std::string line = all.substr(0, newline);
    FuzzedCommand c;
    if (newline != std::string::npos) {
        c.file = all.substr(newline + 1);
    }
    std::istringstream words(line);
    for (std::string w; words >> w;) {
        c.words.push_back(w);
    }
    return c;
}

inline bool lower_contains(std::string_view word, std::string_view part) {
    std::string lower;
    for (char ch : word) {
        lower.push_back(static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + ('a' - 'A') : ch));
    }
    return contains(lower, part);
}

// True when every word may run: nothing that reaches outside the directory.
inline bool safe_words(const std::vector<std::string>& words,
                       std::initializer_list<std::string_view> refused) {
    if (words.size() > kMaxWords) {
        return false;
    }
    for (const std::string& w : words) {
        if (contains(w, "/") || contains(w, "..") || w == "-" || lower_contains(w, "lpt") ||
            w.find('\0') != std::string::npos) {
            return false;
        }
        for (std::string_view r : refused) {
            if (w == r) {
                return false;
            }
        }
    }
    return true;
}

// A subcommand that runs only with `option` given a plain number up to `most`.
struct Bound {
    std::string_view subcommand;
    std::string_view option;
    int most;
};

// The value given to `option` ("--o v" or "--o=v"), or none.
inline std::optional<std::string> option_value(const std::vector<std::string>& words,
                                               std::string_view option, bool& given) {
    std::optional<std::string> v;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == option) {
            given = true;
            v = i + 1 < words.size() ? std::optional<std::string>(words[i + 1]) : std::nullopt;
        } else if (w.size() > option.size() && w.compare(0, option.size(), option) == 0 &&
                   w[option.size()] == '=') {
            given = true;
            v = w.substr(option.size() + 1);
        }
    }
    return v;
}

inline bool small_count(const std::optional<std::string>& v, int most) {
    if (!v || v->empty() || v->size() > 3 ||
        v->find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    return std::stoi(*v) <= most;
}

inline bool within_bounds(const std::vector<std::string>& words,
                          std::initializer_list<Bound> bounds) {
    for (const Bound& b : bounds) {
        bool given = false;
        const std::optional<std::string> v = option_value(words, b.option, given);
        const bool chosen = std::find(words.begin(), words.end(), b.subcommand) != words.end();
        if ((given || chosen) && !small_count(v, b.most)) {
            return false;
        }
    }
    return true;
}

struct CapturedRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs `run(argc, argv)` with standard output and error captured.
template <typename Runner>
CapturedRun run_captured(std::string_view program, const std::vector<std::string>& args,
                         Runner run) {
    std::vector<std::string> words{std::string(program)};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    std::ostringstream out, err;
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
    CapturedRun r;
    try {
        r.status = run(static_cast<int>(words.size()), argv.data());
    } catch (const std::exception& e) {
        std::cout.rdbuf(old_out);
        std::cerr.rdbuf(old_err);
        fail("the command line threw", e.what());
    } catch (...) {
        std::cout.rdbuf(old_out);
        std::cerr.rdbuf(old_err);
        fail("the command line threw something that is not an exception");
    }
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

template <typename Runner>
void fuzz_command_line(std::string_view program, const std::uint8_t* data, std::size_t size,
                       std::initializer_list<std::string_view> refused,
                       std::initializer_list<Bound> bounds, Runner run) {
    const FuzzedCommand c = split_input(data, size);
    if (!safe_words(c.words, refused) || !within_bounds(c.words, bounds)) {
        return;
    }
    const yagi::test::TempDir dir(yagi::test::TempDir::Enter::Yes);
    dir.write("D.INP", c.file);
    dir.write("D.YAG", c.file);
    const CapturedRun r = run_captured(program, c.words, run);
    std::error_code ec;
    check(std::filesystem::equivalent(std::filesystem::current_path(ec), dir.path(), ec),
          "the command left the current directory");
    check(r.status == 0 || r.status == 1 || r.status == 2 || r.status == kInteractiveStatus,
          "the command returned a status other than 0, 1 or 2", std::to_string(r.status));
    check(r.status == 0 || r.status == kInteractiveStatus || !r.err.empty(),
          "the command failed without a word on standard error");
}

}  // namespace yagi::fuzz
