#include "tests/argelon/graphics/golden.h"

#include <png.h>

#include <cstdlib>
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

// The colours a canvas shows, as a decoded PNG holds them.
Rgb shown(const yagi::Canvas& canvas) {
    Rgb out;
    out.width = canvas.width();
    out.height = canvas.height();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const yagi::Rgb c =
                yagi::pc_palette()[static_cast<std::size_t>(canvas.shown_colour(x, y))];
            out.bytes.insert(out.bytes.end(), {c.r, c.g, c.b});
        }
    }
    return out;
}

// The first pixel whose colour differs, described; empty when none does.
std::string first_difference(const Rgb& actual, const Rgb& golden) {
    std::ostringstream why;
    if (golden.width != actual.width || golden.height != actual.height) {
        why << "the golden is " << golden.width << "x" << golden.height << ", the picture "
            << actual.width << "x" << actual.height;
        return why.str();
    }
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const auto i = static_cast<std::size_t>((y * actual.width + x) * 3);
            auto rgb = [&](const Rgb& p) {
                return std::to_string(p.bytes[i]) + "," + std::to_string(p.bytes[i + 1]) + "," +
                       std::to_string(p.bytes[i + 2]);
            };
            if (rgb(actual) != rgb(golden)) {
                why << "first differing pixel (" << x << ", " << y << "): the picture has RGB "
                    << rgb(actual) << ", the golden " << rgb(golden);
                return why.str();
            }
        }
    }
    return "";
}

// Compares with the golden; on a difference `save_actual` writes the picture to
// the path it is given, in the build tree.
::testing::AssertionResult compare(const Rgb& actual, const std::string& name,
                                   const std::function<void(const fs::path&)>& save_actual) {
    const fs::path golden = fs::path(YAGI_GOLDEN_DIR) / (name + ".png");
    if (!fs::exists(golden)) {
        return ::testing::AssertionFailure()
               << "no golden " << golden << " (YAGI_UPDATE_GOLDENS=1 writes it)";
    }
    const Rgb expected = decode(golden);
    if (!expected.error.empty()) {
        return ::testing::AssertionFailure() << "cannot read " << golden << ": " << expected.error;
    }
    const std::string difference = first_difference(actual, expected);
    if (difference.empty()) {
        return ::testing::AssertionSuccess();
    }
    const fs::path path = fs::path(YAGI_GOLDEN_OUT) / (name + ".actual.png");
    fs::create_directories(path.parent_path());
    save_actual(path);
    return ::testing::AssertionFailure()
           << name << ": " << difference << "; the picture drawn is " << path;
}

}  // namespace

::testing::AssertionResult matches_golden(const yagi::Canvas& canvas, const std::string& name) {
    if (updating()) {
        const fs::path golden = fs::path(YAGI_GOLDEN_DIR) / (name + ".png");
        yagi::write_png(canvas, golden);
        return ::testing::AssertionSuccess() << "golden " << golden << " written";
    }
    return compare(shown(canvas), name,
                   [&](const fs::path& path) { yagi::write_png(canvas, path); });
}

::testing::AssertionResult png_matches_golden(const fs::path& png, const std::string& name) {
    const Rgb actual = decode(png);
    if (!actual.error.empty()) {
        return ::testing::AssertionFailure() << "cannot read " << png << ": " << actual.error;
    }
    return compare(actual, name, [&](const fs::path& path) {
        fs::copy_file(png, path, fs::copy_options::overwrite_existing);
    });
}

}  // namespace argelon::testing
