#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/argelon/cli/cli_test_support.h"
#include "tests/argelon/graphics/golden.h"
#include "tests/argelon/graphics/golden_cases.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {
namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
    return std::string(YAGI_FIXTURES) + "/" + name;
}

const std::string kThree = fixture("3EL20M.INP");
const std::string kFive = fixture("5EL6M.INP");

std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) {
        s += w + " ";
    }
    return s;
}

// Width and height of a PNG file, (0, 0) when it cannot be read.
std::pair<int, int> png_size(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return {0, 0};
    }
    const std::pair<int, int> size{static_cast<int>(image.width), static_cast<int>(image.height)};
    png_image_free(&image);
    return size;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
};

TEST(PlotCommandTest, DrawsTheGoldenPicturesInBatch) {
    yagi::test::TempDir dir;
    const ScopedEnv epoch("SOURCE_DATE_EPOCH", kGoldenEpoch);
    for (const GoldenCase& c : golden_cases()) {
        const fs::path out = dir.path() / (c.name + ".png");
        std::vector<std::string> words{"plot", c.kind, fixture(c.design)};
        words.insert(words.end(), c.options.begin(), c.options.end());
        words.insert(words.end(), {"--png", out.string()});
        const CliRun run = run_cli(words);
        ASSERT_EQ(run.status, 0) << joined(words) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(png_matches_golden(out, c.name)) << joined(words);
    }
}

TEST(PlotCommandTest, ThePictureHasTheModesPixelSize) {
    yagi::test::TempDir dir;
    struct Case {
        std::vector<std::string> words;
        int width, height;
    };
    const std::string out = (dir.path() / "P.PNG").string();
    const Case cases[] = {
        {{"plot", "polar", kThree, "--freq", "14.2", "--plane", "h", "-o", out}, 640, 480},
        {{"plot", "linear", kThree, "--freq", "14.2", "--plane", "e", "--mode", "9", "-o", out},
         640,
         350},
        {{"plot", "3d", kThree, "--freq", "14.2", "--mode", "10", "-o", out}, 640, 350},
        {{"plot", "smith", kThree, "--start", "14", "--step", "0.1", "--steps", "2", "--mode", "2",
          "-o", out},
         640,
         200},
        {{"plot", "antenna", kThree, "--freq", "14.1", "--mode", "11", "-o", out}, 640, 480},
    };
    for (const Case& c : cases) {
        fs::remove(out);
        const CliRun run = run_cli(c.words);
        ASSERT_EQ(run.status, 0) << joined(c.words) << run.err;
        EXPECT_EQ(png_size(out), std::make_pair(c.width, c.height)) << joined(c.words);
    }
}

TEST(PlotCommandTest, PlotsTheScreenWouldNotOfferAndBadUsageExitTwo) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "P.PNG").string();
    struct Case {
        std::vector<std::string> words;
        std::string says;  // part of the reason given, "" for the parser's own
    };
    const Case cases[] = {
        {{"plot", "3d", kThree, "--freq", "14.2", "--mode", "2", "-o", out}, "mode 2"},
        {{"plot", "graph", kThree, "--start", "14", "--step", "0.02", "--steps", "20", "-o", out},
         "21 steps"},
        {{"plot", "graph", kThree, "--start", "14", "--step", "0", "-o", out}, "21 steps"},
        {{"plot", "smith", kThree, "--start", "14", "--step", "0.02", "--steps", "1", "-o", out},
         "at least two steps"},
        {{"plot", "smith-normalized", kThree, "--start", "14", "--step", "0", "-o", out},
         "at least two steps"},
        {{"plot", "smith", kThree, "--start", "0", "--step", "0.02", "-o", out}, "--start"},
        {{"plot", "smith", kThree, "--step", "0.02", "-o", out}, "needs --start"},
        {{"plot", "polar", kThree, "--freq", "14.2", "-o", out}, "--plane e or h"},
        {{"plot", "linear", kThree, "--freq", "14.2", "--plane", "3d", "-o", out},
         "--plane e or h"},
        {{"plot", "3d", kThree, "--freq", "14.2", "--plane", "e", "-o", out}, "--plane"},
        {{"plot", "polar", kThree, "--plane", "e", "-o", out}, "needs --freq"},
        {{"plot", "polar", kThree, "--freq", "0", "--plane", "e", "-o", out}, "--freq"},
        {{"plot", "polar", kThree, "--freq", "14.2", "--plane", "e", "--start", "14", "-o", out},
         "--start does not go"},
        {{"plot", "graph", kThree, "--freq", "14", "--start", "14", "--step", "0.02", "-o", out},
         "--freq does not go"},
        {{"plot", "antenna", kThree, "--yagis", "2", "-o", out}, "--yagis does not go"},
        {{"plot", "polar", kThree, "--freq", "14.2", "--plane", "e", "--ground", "--heights", "1",
          "-o", out},
         "E-plane"},
        {{"plot", "polar", kThree, "--freq", "14.2", "--plane", "h", "--yagis", "2", "-o", out},
         "--spacing"},
        {{"plot", "polar", kThree, "--freq", "14.2", "--plane", "e", "--mode", "5", "-o", out}, ""},
        {{"plot", "bar", kThree, "-o", out}, ""},
        {{"plot", "polar", kThree, "--freq", "14.2", "--plane", "e"}, ""},
    };
    for (const Case& c : cases) {
        const CliRun run = run_cli(c.words);
        EXPECT_EQ(run.status, 2) << joined(c.words);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << joined(c.words) << run.err;
        EXPECT_FALSE(fs::exists(out)) << joined(c.words);
    }
}

TEST(PlotCommandTest, FailuresExitOneWithoutAPicture) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "P.PNG").string();
    // A centre that is not a listed step, as the sweep says.
    CliRun run = run_cli({"plot", "smith", kThree, "--start", "14", "--step", "0.02", "--center",
                          "14.01", "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("FREQUENCY NOT LISTED"), std::string::npos) << run.err;
    // A degenerate design ends the plot with the run-time error.
    run = run_cli(
        {"plot", "polar", fixture("SAMEPOS.INP"), "--freq", "14.2", "--plane", "h", "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("run-time error"), std::string::npos) << run.err;
    run = run_cli({"plot", "antenna", fixture("NOSUCH.INP"), "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists(out));
}

TEST(PlotCommandTest, AMissingFontIsAClearErrorBeforeAnythingIsDrawn) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "P.PNG").string();
    const ScopedEnv fonts("YAGI_FONT_DIR", dir.path().string());
    const CliRun run = run_cli({"plot", "antenna", kThree, "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Uni2-VGA8.psf.gz"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("console-setup-linux"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace argelon::testing
