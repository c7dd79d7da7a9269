#include "platform/graphics/png_writer.h"
#include "platform/system/run_time_error.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/graph_text.h"
#include "tests/platform/graphics/test_fonts.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

namespace fs = std::filesystem;

struct Decoded {
    int width = 0;
    int height = 0;
    int bit_depth = 0;
    int colour_type = 0;
    std::vector<unsigned char> rgb;  // 3 bytes a pixel
};

// Reads a PNG back with libpng; bit depth and colour type from its header.
Decoded decode(const std::vector<unsigned char>& bytes) {
    Decoded d;
    EXPECT_GT(bytes.size(), 26U);
    d.bit_depth = bytes[24];
    d.colour_type = bytes[25];
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        ADD_FAILURE() << "not a PNG: " << image.message;
        return d;
    }
    image.format = PNG_FORMAT_RGB;
    d.width = static_cast<int>(image.width);
    d.height = static_cast<int>(image.height);
    d.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << "cannot decode: " << image.message;
    }
    return d;
}

std::vector<unsigned char> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A canvas with every colour on it, a line and some text.
Canvas sample(int mode) {
    Canvas canvas(mode);
    for (int c = 0; c < 16; ++c) {
        canvas.fill_box(c * 40, 0, c * 40 + 39, 20, c);
    }
    canvas.line(0, canvas.height() - 1, 639, 30, 14, 0xF0F0);
    canvas.circle(320, canvas.height() / 2, 150, 11);
    int x = 200;
    graph_text(canvas, test::test_fonts(), "ARGELON 3.0", x, 100, 12);
    return canvas;
}

// Names the first pixel whose colour differs from what the canvas shows.
void expect_same_picture(const Canvas& canvas, const Decoded& d) {
    ASSERT_EQ(d.width, canvas.width());
    ASSERT_EQ(d.height, canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb want = pc_palette()[static_cast<std::size_t>(canvas.shown_colour(x, y))];
            const std::size_t i =
                3 * (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x));
            const Rgb got{d.rgb[i], d.rgb[i + 1], d.rgb[i + 2]};
            if (!(got == want)) {
                FAIL() << "first differing pixel (" << x << ", " << y << "): got " << int{got.r}
                       << "," << int{got.g} << "," << int{got.b} << ", want " << int{want.r} << ","
                       << int{want.g} << "," << int{want.b};
            }
        }
    }
}

TEST(PngWriter, DecodesToTheColoursTheCanvasShows) {
    struct Case {
        int mode;
        PngFormat format;
        int bit_depth;
        int colour_type;
    };
    const Case cases[] = {
        {12, PngFormat::kIndexed, 4, PNG_COLOR_TYPE_PALETTE},
        {9, PngFormat::kIndexed, 4, PNG_COLOR_TYPE_PALETTE},
        {2, PngFormat::kIndexed, 1, PNG_COLOR_TYPE_PALETTE},
        {11, PngFormat::kIndexed, 1, PNG_COLOR_TYPE_PALETTE},
        {12, PngFormat::kRgb, 8, PNG_COLOR_TYPE_RGB},
        {10, PngFormat::kRgb, 8, PNG_COLOR_TYPE_RGB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) +
                     (c.format == PngFormat::kRgb ? " RGB" : " indexed"));
        const Canvas canvas = sample(c.mode);
        const Decoded d = decode(encode_png(canvas, c.format));
        EXPECT_EQ(d.bit_depth, c.bit_depth);
        EXPECT_EQ(d.colour_type, c.colour_type);
        expect_same_picture(canvas, d);
    }
}

class PngFileTest : public ::testing::Test {
  protected:
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            out.push_back(e.path().filename().string());
        }
        return out;
    }

    yagi::test::TempDir work_;
    const fs::path& dir_ = work_.path();
};

TEST_F(PngFileTest, WritesThePictureAndReplacesAnOlderFile) {
    const fs::path file = dir_ / "YAGI.PNG";
    {
        std::ofstream old(file);
        old << "an older picture";
    }
    const Canvas canvas = sample(12);
    write_png(canvas, file);
    expect_same_picture(canvas, decode(read_bytes(file)));
    EXPECT_EQ(names(), std::vector<std::string>{"YAGI.PNG"});  // no temporary left
}

TEST_F(PngFileTest, AFailedWriteLeavesNothingBehind) {
    const Canvas canvas = sample(2);
    // The directory does not exist.
    EXPECT_THROW(write_png(canvas, dir_ / "missing" / "A.PNG"), yagi::RunTimeError);
    // The target is a directory: the rename fails, the directory stays as it was.
    fs::create_directory(dir_ / "B.PNG");
    EXPECT_THROW(write_png(canvas, dir_ / "B.PNG"), yagi::RunTimeError);
    EXPECT_TRUE(fs::is_directory(dir_ / "B.PNG"));
    EXPECT_EQ(names(), std::vector<std::string>{"B.PNG"});
}

}  // namespace
}  // namespace yagi
