#include "platform/display/sixel.h"

#include <array>

namespace yagi {

namespace {

void put_run(std::string& out, char sixel, int count) {
    if (count <= 0)
        return;
    if (count > 3) {
        out += '!';
        out += std::to_string(count);
        out += sixel;
    } else {
        out.append(static_cast<std::size_t>(count), sixel);
    }
}

// One colour's row of sixels across a band starting at pixel row `top`.
void put_colour_row(std::string& out, const Canvas& canvas, int top, int colour) {
    char run = 0;
    int count = 0;
    for (int x = 0; x < canvas.width(); ++x) {
        int bits = 0;
        for (int k = 0; k < 6; ++k) {
            const int y = top + k;
            if (y < canvas.height() && canvas.shown_colour(x, y) == colour)
                bits |= 1 << k;
        }
        const char sixel = static_cast<char>('?' + bits);
        if (sixel == run) {
            ++count;
            continue;
        }
        put_run(out, run, count);
        run = sixel;
        count = 1;
    }
    // Trailing empty sixels need not be sent.
    if (run != '?')
        put_run(out, run, count);
}

}  // namespace

std::string encode_sixel(const Canvas& canvas) {
    std::array<bool, 16> used{};
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x)
            used[static_cast<std::size_t>(canvas.shown_colour(x, y))] = true;
    }
    // P2 = 1: pixels a colour does not set keep what was drawn under them.
    std::string out = "\033P0;1;0q\"1;1;" + std::to_string(canvas.width()) + ";" +
                      std::to_string(canvas.height());
    const auto& palette = pc_palette();
    for (int c = 0; c < 16; ++c) {
        if (!used[static_cast<std::size_t>(c)])
            continue;
        const Rgb& rgb = palette[static_cast<std::size_t>(c)];
        const auto percent = [](int v) { return std::to_string((v * 100 + 127) / 255); };
        out += "#" + std::to_string(c) + ";2;" + percent(rgb.r) + ";" + percent(rgb.g) + ";" +
               percent(rgb.b);
    }
    for (int top = 0; top < canvas.height(); top += 6) {
        bool first = true;
        for (int c = 0; c < 16; ++c) {
            if (!used[static_cast<std::size_t>(c)])
                continue;
            if (!first)
                out += '$';
            first = false;
            out += "#" + std::to_string(c);
            put_colour_row(out, canvas, top, c);
        }
        out += '-';
    }
    out += "\033\\";
    return out;
}

}  // namespace yagi
