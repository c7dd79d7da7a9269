// Where the batch commands write, and what they do with text from the file:
// links, FIFOs and devices as -o, the design read as -o, empty names, a failing
// disk, bytes that are not UTF-8 and escape sequences in a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/argelon/cli/cli_test_support.h"

namespace argelon::testing {
namespace {

namespace fs = std::filesystem;

const std::string kDesign =
    " 3\r\nE\r\n   36.50000\r\n   34.00000\r\n   31.00000\r\n    0.00000\r\n    4.50000\r\n"
    "    9.00000\r\n    0.87500\r\n    0.87500\r\n    0.75000\r\nARGELON 3.0\r\n01-02-2020\r\n";

class OutputPathTest : public ::testing::Test {
  protected:
    yagi::test::TempDir dir;
    fs::path design = dir.write("BEAM.INP", kDesign);
};

TEST_F(OutputPathTest, LinkKeepsPointingAtTheNewDesign) {
    fs::create_symlink("BEAM.INP", dir.path() / "LINK.INP");
    const CliRun run =
        run_cli({"design", design.string(), "-o", (dir.path() / "LINK.INP").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(dir.path() / "LINK.INP"));
    EXPECT_NE(dir.read("BEAM.INP").find("ARGELON 3.0"), std::string::npos);
}

TEST_F(OutputPathTest, FifoReceivesTheFile) {
    const fs::path fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        std::ifstream in(fifo, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });
    const CliRun run = run_cli({"nec", design.string(), "--start", "14", "--step", "0.1", "--steps",
                                "2", "-o", fifo.string()});
    reader.join();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_NE(received.find("GW"), std::string::npos);
}

TEST_F(OutputPathTest, PicturesDecksAndReportsNeverReplaceTheDesign) {
    const std::string in = design.string();
    const std::vector<std::vector<std::string>> commands = {
        {"report", in, "--start", "14", "--step", "0.02", "-o", in},
        {"nec", in, "--start", "14", "--step", "0.1", "-o", in},
        {"plot", "antenna", in, "-o", in},
        {"export", in, "--format", "nec", "--freq", "14", "-o", in},
        {"sweep", in, "--start", "14", "--step", "0.02", "--s1p", in},
        {"plot", "antenna", in, "-o", (dir.path() / "." / "BEAM.INP").string()},
    };
    for (const auto& args : commands) {
        const CliRun run = run_cli(args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_NE(run.err.find("is the design file read"), std::string::npos) << run.err;
        EXPECT_EQ(dir.read("BEAM.INP"), kDesign) << args[0];
    }
    // A design may be saved over its own file, as Save does.
    EXPECT_EQ(run_cli({"design", in, "-o", in}).status, 0);
}

TEST_F(OutputPathTest, EmptyFileNameIsBadUsage) {
    const std::string in = design.string();
    const std::vector<std::vector<std::string>> commands = {
        {"design", in, "-o", ""},
        {"report", in, "--start", "14", "--step", "0.02", "-o", ""},
        {"scale", in, "--from", "14", "--to", "28", "--diameter", "0.5", "-o", ""},
        {"plot", "antenna", in, "-o", ""},
        {"export", in, "--format", "maa", "--freq", "14", "-o", ""},
    };
    for (const auto& args : commands) {
        EXPECT_EQ(run_cli(args).status, 2) << args[0];
    }
}

TEST_F(OutputPathTest, DiskFaultsExitOneWithAMessage) {
    const std::vector<std::string> targets = {
        "/dev/full",                                   // the disk is full
        (dir.path() / "NO-DIR" / "OUT.INP").string(),  // a directory that is not there
        dir.str(),                                     // a directory, not a file
    };
    for (const std::string& target : targets) {
        const CliRun run = run_cli({"design", design.string(), "-o", target});
        EXPECT_EQ(run.status, 1) << target;
        EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(OutputPathTest, PcCharactersComeOutAsUtf8Json) {
    // 0x81 and 0xE1 in the PC character set are u-umlaut and sharp s; the value
    // is still the number the text starts with.
    std::string text = kDesign;
    text.replace(text.find("36.50000"), 8, "36.5\x81\xE1");
    const CliRun run = run_cli({"design", dir.write("PC.INP", text).string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["elements"][0]["length"], "36.5\u00FC\u00DF");
    EXPECT_DOUBLE_EQ(j["geometry"]["half_length"][0].get<double>(),
                     36.5 * static_cast<double>(0.1524f));  // inches to half-length metres
}

TEST_F(OutputPathTest, EscapeSequencesInTheFileAreShownNotSent) {
    std::string text = kDesign;
    text.replace(0, 2, "\x1b[2J99");
    const CliRun run = run_cli({"design", dir.write("ESC.INP", text).string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\\x1b[2J99"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace argelon::testing
