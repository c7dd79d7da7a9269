#include "tests/argelon/graphics/golden.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/graphics/graphics_mode.h"
#include "platform/graphics/png_writer.h"

namespace argelon::testing {

namespace {

namespace fs = std::filesystem;

bool updating() {
    const char* flag = std::getenv("YAGI_UPDATE_GOLDENS");
    return flag != nullptr && std::string(flag) == "1";
}

struct Rgb {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;  // 3 a pixel
    std::string error;
};

Rgb decode(const fs::path& path) {
    Rgb out;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        out.error = image.message;
        return out;
    }
    image.format = PNG_FORMAT_RGB;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) {
        out.error = image.message;
    }
    return out;
}

// The first pixel whose colour differs, described; empty when none does.
std::string first_difference(const yagi::Canvas& canvas, const Rgb& golden) {
    std::ostringstream why;
    if (golden.width != canvas.width() || golden.height != canvas.height()) {
        why << "the golden is " << golden.width << "x" << golden.height << ", the picture "
            << canvas.width() << "x" << canvas.height();
        return why.str();
    }
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const auto i = static_cast<std::size_t>((y * canvas.width() + x) * 3);
            const yagi::Rgb want{golden.bytes[i], golden.bytes[i + 1], golden.bytes[i + 2]};
            const int shown = canvas.shown_colour(x, y);
            if (yagi::pc_palette()[static_cast<std::size_t>(shown)] != want) {
                why << "first differing pixel (" << x << ", " << y
                    << "): the picture shows PC colour " << shown << ", the golden RGB "
                    << int{want.r} << "," << int{want.g} << "," << int{want.b};
                return why.str();
            }
        }
    }
    return "";
}

}  // namespace

::testing::AssertionResult matches_golden(const yagi::Canvas& canvas, const std::string& name) {
    const fs::path golden = fs::path(YAGI_GOLDEN_DIR) / (name + ".png");
    if (updating()) {
        yagi::write_png(canvas, golden);
        return ::testing::AssertionSuccess() << "golden " << golden << " written";
    }
    if (!fs::exists(golden)) {
        return ::testing::AssertionFailure()
               << "no golden " << golden << " (YAGI_UPDATE_GOLDENS=1 writes it)";
    }
    const Rgb expected = decode(golden);
    if (!expected.error.empty()) {
        return ::testing::AssertionFailure() << "cannot read " << golden << ": " << expected.error;
    }
    const std::string difference = first_difference(canvas, expected);
    if (difference.empty()) {
        return ::testing::AssertionSuccess();
    }
    const fs::path actual = fs::path(YAGI_GOLDEN_OUT) / (name + ".actual.png");
    fs::create_directories(actual.parent_path());
    yagi::write_png(canvas, actual);
    return ::testing::AssertionFailure()
           << name << ": " << difference << "; the picture drawn is " << actual;
}

}  // namespace argelon::testing
