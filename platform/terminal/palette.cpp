#include "platform/terminal/palette.h"

#include <array>

namespace yagi {

namespace {

// The six levels of each primary in the xterm colour cube (indexes 16-231).
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int red(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 16) & 0xFF);
}
int green(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 8) & 0xFF);
}
int blue(std::uint32_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}

int distance(int r1, int g1, int b1, int r2, int g2, int b2) {
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

}  // namespace

ColourDepth colour_depth(int colours) {
    if (colours >= 0x1000000)
        return ColourDepth::kDirect;
    if (colours >= 256)
        return ColourDepth::k256;
    if (colours >= 16)
        return ColourDepth::kSixteen;
    return ColourDepth::kEight;
}

std::uint32_t vga_rgb(int pc) {
    static constexpr std::array<std::uint32_t, 16> kVga = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    return kVga[static_cast<std::size_t>(pc & 15)];
}

int nearest_xterm256(std::uint32_t rgb) {
    const int r = red(rgb), g = green(rgb), b = blue(rgb);
    int best = 16;
    int best_distance = distance(r, g, b, 0, 0, 0);
    for (int i = 0; i < 216; ++i) {
        const int d = distance(r, g, b, kCubeLevels[static_cast<std::size_t>(i / 36)],
                               kCubeLevels[static_cast<std::size_t>((i / 6) % 6)],
                               kCubeLevels[static_cast<std::size_t>(i % 6)]);
        if (d < best_distance) {
            best = 16 + i;
            best_distance = d;
        }
    }
    // The grey ramp, 232-255: levels 8, 18, ... 238.
    for (int i = 0; i < 24; ++i) {
        const int level = 8 + 10 * i;
        const int d = distance(r, g, b, level, level, level);
        if (d < best_distance) {
            best = 232 + i;
            best_distance = d;
        }
    }
    return best;
}

int terminal_colour(int pc, ColourDepth depth) {
    // PC order (blue, green, cyan, red, ...) to ANSI order (red, green, yellow, blue, ...).
    static constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
    pc &= 15;
    switch (depth) {
        case ColourDepth::kEight:
            return kAnsi[static_cast<std::size_t>(pc & 7)];
        case ColourDepth::kSixteen:
            return kAnsi[static_cast<std::size_t>(pc & 7)] + (pc & 8);
        case ColourDepth::k256:
            return nearest_xterm256(vga_rgb(pc));
        case ColourDepth::kDirect:
            return static_cast<int>(vga_rgb(pc));
    }
    return 0;
}

}  // namespace yagi
