#include "platform/graphics/bitmap_font.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace yagi {

namespace {

constexpr std::uint8_t kPsf1Magic0 = 0x36;
constexpr std::uint8_t kPsf1Magic1 = 0x04;
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeTable = 0x06;  // either table bit
constexpr std::uint16_t kPsf1Separator = 0xFFFF;
constexpr std::uint16_t kPsf1SequenceStart = 0xFFFE;
constexpr std::size_t kMaxFontBytes = 1 << 20;

// The whole file, uncompressed.
std::vector<std::uint8_t> read_all(const std::filesystem::path& path) {
    errno = 0;
    std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rb"), gzclose);
    if (!file) {
        const std::string why = errno != 0 ? std::strerror(errno) : "cannot open it";
        throw FontError("cannot read the font file " + path.string() + ": " + why);
    }
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 16384> chunk{};
    while (true) {
        const int got = gzread(file.get(), chunk.data(), static_cast<unsigned>(chunk.size()));
        if (got < 0) {
            throw FontError("cannot read the font file " + path.string() + ": it is damaged");
        }
        if (got == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
        if (bytes.size() > kMaxFontBytes) {
            throw FontError("the font file " + path.string() + " is too large to be a font");
        }
    }
    return bytes;
}

// Unicode character -> glyph index, from the table after the glyphs.
std::map<char32_t, int> unicode_table(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                      int glyphs) {
    std::map<char32_t, int> table;
    int glyph = 0;
    bool in_sequence = false;
    for (; at + 1 < bytes.size() && glyph < glyphs; at += 2) {
        const auto u = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (u == kPsf1Separator) {
            ++glyph;
            in_sequence = false;
        } else if (u == kPsf1SequenceStart) {
            in_sequence = true;  // combining sequences are not PC characters
        } else if (!in_sequence) {
            table.emplace(u, glyph);
        }
    }
    return table;
}

}  // namespace

BitmapFont::BitmapFont(int height, std::vector<std::uint8_t> rows)
    : height_(height), rows_(std::move(rows)) {
    if (height_ <= 0 ||
        rows_.size() != static_cast<std::size_t>(kCodes) * static_cast<std::size_t>(height_)) {
        throw std::invalid_argument("a font needs 256 glyphs of its height");
    }
}

BitmapFont read_psf_font(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = read_all(path);
    if (bytes.size() < 4 || bytes[0] != kPsf1Magic0 || bytes[1] != kPsf1Magic1) {
        throw FontError("the font file " + path.string() + " is not a PSF console font");
    }
    const int height = bytes[3];
    const int glyphs = (bytes[2] & kPsf1Mode512) != 0 ? 512 : 256;
    const std::size_t glyph_bytes = static_cast<std::size_t>(glyphs) * height;
    if (height == 0 || bytes.size() < 4 + glyph_bytes) {
        throw FontError("the font file " + path.string() + " is cut short");
    }
    auto glyph_of = [&](int index) { return bytes.begin() + 4 + index * height; };

    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(BitmapFont::kCodes) * height);
    if ((bytes[2] & kPsf1ModeTable) == 0) {
        rows.assign(glyph_of(0), glyph_of(BitmapFont::kCodes));
        return BitmapFont(height, std::move(rows));
    }
    const std::map<char32_t, int> table = unicode_table(bytes, 4 + glyph_bytes, glyphs);
    auto find = [&](char32_t u) {
        const auto it = table.find(u);
        return it == table.end() ? -1 : it->second;
    };
    int fallback = find(U'\uFFFD');
    if (fallback < 0) {
        fallback = find(U'?');
    }
    if (fallback < 0) {
        throw FontError("the font file " + path.string() + " has no question mark");
    }
    for (int code = 0; code < BitmapFont::kCodes; ++code) {
        int index = find(pc_character(static_cast<unsigned char>(code)));
        if (index < 0) {
            index = fallback;
        }
        rows.insert(rows.end(), glyph_of(index), glyph_of(index + 1));
    }
    return BitmapFont(height, std::move(rows));
}

}  // namespace yagi
