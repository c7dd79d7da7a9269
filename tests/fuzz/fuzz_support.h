#pragma once
// What the fuzz targets share: a reader that takes typed values off the front of
// the input, and the check that stops a run when an invariant does not hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace yagi::fuzz {

// Stops the run with a message; libFuzzer (and the replay) keep the input.
[[noreturn]] inline void fail(std::string_view what, std::string_view detail = {}) {
    std::fputs("fuzz invariant broken: ", stderr);
    std::fwrite(what.data(), 1, what.size(), stderr);
    std::fputs("\n", stderr);
    if (!detail.empty()) {
        std::fwrite(detail.data(), 1, detail.size(), stderr);
        std::fputs("\n", stderr);
    }
    std::abort();
}

inline void check(bool ok, std::string_view what, std::string_view detail = {}) {
    if (!ok) {
        fail(what, detail);
    }
}

// Takes bytes off the front of the input; past the end it gives zeros.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    double real() {
        double x = 0.0;
        const std::size_t n = std::min(sizeof x, size_ - pos_);
        std::memcpy(&x, data_ + pos_, n);
        pos_ += n;
        return x;
    }

    // The text up to the next NUL (which is consumed), or to the end.
    std::string text() {
        std::string s;
        while (pos_ < size_ && data_[pos_] != 0) {
            s.push_back(static_cast<char>(data_[pos_++]));
        }
        if (pos_ < size_) {
            ++pos_;
        }
        return s;
    }

    std::string rest() {
        std::string s(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return s;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace yagi::fuzz
