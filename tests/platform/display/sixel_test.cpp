// The sixel stream read back by a small decoder: the same pixels as the canvas.
#include "platform/display/sixel.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace yagi {
namespace {

// Decodes what encode_sixel writes: raster size, colour registers (RGB in
// percent), bands of six rows with repeats, "$" and "-". Returns the register
// number of every pixel (-1 where nothing was drawn).
struct Decoded {
    int width = 0;
    int height = 0;
    std::map<int, std::array<int, 3>> registers;
    std::vector<int> pixels;
};

int read_number(const std::string& s, std::size_t& i) {
    int v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        v = v * 10 + (s[i++] - '0');
    return v;
}

Decoded decode(const std::string& s) {
    Decoded d;
    EXPECT_EQ(s.rfind("\033P", 0), 0u);
    std::size_t i = s.find('q') + 1;
    EXPECT_EQ(s[i], '"');
    ++i;
    read_number(s, i);  // pixel aspect: 1;1
    ++i;
    read_number(s, i);
    ++i;
    d.width = read_number(s, i);
    ++i;
    d.height = read_number(s, i);
    d.pixels.assign(static_cast<std::size_t>(d.width * d.height), -1);
    int colour = 0, x = 0, top = 0;
    while (i < s.size() && s[i] != '\033') {
        const char c = s[i];
        if (c == '#') {
            ++i;
            colour = read_number(s, i);
            if (i < s.size() && s[i] == ';') {
                ++i;
                read_number(s, i);  // colour space 2: RGB
                std::array<int, 3> rgb{};
                for (int& v : rgb) {
                    ++i;
                    v = read_number(s, i);
                }
                d.registers[colour] = rgb;
            }
            continue;
        }
        int repeat = 1;
        if (c == '!') {
            ++i;
            repeat = read_number(s, i);
        }
        const char six = s[i++];
        if (six == '$') {
            x = 0;
        } else if (six == '-') {
            x = 0;
            top += 6;
        } else {
            for (int r = 0; r < repeat; ++r, ++x) {
                for (int k = 0; k < 6; ++k) {
                    if (((six - '?') >> k) & 1)
                        d.pixels[static_cast<std::size_t>((top + k) * d.width + x)] = colour;
                }
            }
        }
    }
    EXPECT_EQ(s.substr(s.size() - 2), "\033\\");
    return d;
}

TEST(Sixel, TheDecodedStreamIsTheCanvas) {
    for (int mode : {12, 2}) {
        Canvas canvas(mode);
        canvas.circle(320, 100, 80.0, 14);
        canvas.line(0, 0, 639, canvas.height() - 1, 4, 0xF0F0);
        canvas.fill_box(10, 10, 40, 13, 9);
        canvas.pset(639, canvas.height() - 1, 15);
        const Decoded d = decode(encode_sixel(canvas));
        ASSERT_EQ(d.width, canvas.width());
        ASSERT_EQ(d.height, canvas.height());
        int differing = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (d.pixels[static_cast<std::size_t>(y * d.width + x)] !=
                    canvas.shown_colour(x, y)) {
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "mode " << mode;
        // Registers as percentages of the PC colours: yellow is 255, 255, 85.
        if (mode == 12) {
            EXPECT_EQ(d.registers.at(14), (std::array<int, 3>{100, 100, 33}));
        }
        EXPECT_EQ(d.registers.count(1), 0u);  // colours the picture does not show are not sent
    }
}

TEST(Sixel, RepeatsShortenLongRuns) {
    Canvas canvas(12);
    canvas.fill_box(0, 0, 639, 5, 15);
    const std::string stream = encode_sixel(canvas);
    EXPECT_NE(stream.find("#15!640~"), std::string::npos);
}

}  // namespace
}  // namespace yagi
