#pragma once
// What the end-to-end tests of the three programs share: shell commands run
// for their output, file and screen-text helpers, and the fixture with its
// tmux session, temporary directory and waits on the screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tmux_session.h"

namespace yagi::e2e {

// 2024-01-02 12:00:00 UTC: reports and files are dated "01-02-2024", "12:00".
inline constexpr const char* kEpoch = "1704196800";

struct CommandResult {
    int status = -1;
    std::string out;
};

// A shell command's exit status and standard output.
inline CommandResult run(const std::string& command) {
    CommandResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
        r.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines without their ends ("\n" or "\r\n").
inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

inline bool shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

// A program in a tmux pane at 80x25, run in a temporary directory; skipped
// where tmux is not installed.
class ProgramE2eTest : public ::testing::Test {
  protected:
    // `screen_timeout`: how long a wait on the screen may take; `designs`: a
    // folder whose sample designs (*.INP) are copied into the test's directory.
    explicit ProgramE2eTest(double screen_timeout, std::filesystem::path designs = {})
        : screen_timeout_(screen_timeout), designs_(std::move(designs)) {}

    void SetUp() override {
        if (!TmuxSession::available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        if (!designs_.empty()) {
            for (const std::filesystem::directory_entry& e :
                 std::filesystem::directory_iterator(designs_)) {
                if (e.path().extension() == ".INP")
                    std::filesystem::copy_file(e.path(), dir / e.path().filename());
            }
            ASSERT_TRUE(std::filesystem::exists(dir / "3EL20M.INP"));
        }
        session = std::make_unique<TmuxSession>();
    }
    void TearDown() override { session.reset(); }
    // A plain prompt, and the shell ready for commands.
    void start_shell() {
        session->type("PS1='$ '; echo SHELL-READ''Y");
        session->keys("Enter");
        wait_for("SHELL-READY");
    }
    void wait_for(const std::string& text) {
        ASSERT_TRUE(session->wait_for(text, screen_timeout_)) << "never showed: " << text << "\n"
                                                              << session->capture_text();
    }
    // Back at the menu bar: `gone` has left the screen and the status line asks for Alt.
    void wait_for_idle(const std::string& gone) {
        ASSERT_TRUE(session->wait_until(
            [&](const std::string& s) { return !shows(s, gone) && shows(s, "Hit <ALT>"); },
            screen_timeout_))
            << "not back at the menu bar after: " << gone << "\n"
            << session->capture_text();
    }

    const double screen_timeout_;
    const std::filesystem::path designs_;
    yagi::test::TempDir work_;
    std::filesystem::path dir = work_.path();
    std::unique_ptr<TmuxSession> session;
};

}  // namespace yagi::e2e
