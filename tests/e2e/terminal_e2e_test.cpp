// The three programs in a real terminal (tmux, 80x25) at its edges: ended by a
// signal they give the terminal back as they found it and exit with 128 + the
// signal's number; a terminal that cannot address the cursor, or no terminal
// at all, is refused with a message; keys arrive whatever TERM says; a
// C locale still shows frames; a terminal made too small and large again is
// drawn again whole.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tmux_session.h"

namespace yagi::e2e {
namespace {

constexpr double kScreenTimeout = 30.0;

struct Program {
    const char* name;
    const char* path;
};

const Program kPrograms[] = {
    {"argelon", YAGI_ARGELON_PATH}, {"skeldo", YAGI_SKELDO_PATH}, {"dorvek", YAGI_DORVEK_PATH}};

bool shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

// A shell in tmux that runs one program in a directory of its own; the program
// writes its process id to the file "pid" there (through the shell it replaces)
// and the shell echoes its exit status as "<name>-EXIT=<status>".
class TerminalSession {
  public:
    TerminalSession() : session_(std::make_unique<TmuxSession>()) {
        session_->type("PS1='$ '; ulimit -c 0; echo SHELL-READ''Y");
        session_->keys("Enter");
        expect_shown("SHELL-READY");
    }

    TmuxSession& tmux() { return *session_; }

    // `settings` go before the command: "TERM=dumb", "LC_ALL=C" ...; `input`
    // after it: "< /dev/null".
    void start(const Program& program, const std::string& settings = "",
               const std::string& input = "") {
        session_->type("cd " + shell_quote(dir_.str()) + " && " + settings +
                       " sh -c 'echo $$ > pid; exec \"$0\"' " + shell_quote(program.path) + " " +
                       input + "; echo " + program.name + "-EXIT=$?");
        session_->keys("Enter");
    }

    void expect_exit(const Program& program, int status) {
        expect_shown(std::string(program.name) + "-EXIT=" + std::to_string(status));
    }

    void expect_shown(const std::string& text) {
        EXPECT_TRUE(session_->wait_for(text, kScreenTimeout)) << "never showed: " << text << "\n"
                                                              << session_->capture_text();
    }

    int pid() const {
        std::ifstream in(dir_.path() / "pid");
        int id = 0;
        in >> id;
        return id;
    }

    // The terminal as a shell wants it: line editing and echo on, the normal
    // screen, no mouse reports.
    void expect_restored() {
        EXPECT_EQ(session_->pane_format("#{alternate_on}"), "0");
        EXPECT_EQ(session_->pane_format("#{mouse_any_flag}"), "0");
        session_->type(
            "stty -a | tr ' ;' '\\n\\n' | grep -x -e -icanon -e icanon -e -echo -e echo | tr '\\n' "
            "' '; echo :STTY");
        session_->keys("Enter");
        expect_shown("icanon echo :STTY");
    }

  private:
    test::TempDir dir_;
    std::unique_ptr<TmuxSession> session_;
};

// A test with a fresh shell in tmux; skipped where tmux is missing.
template <class Base>
class WithTerminal : public Base {
  protected:
    void SetUp() override {
        if (!TmuxSession::available())
            GTEST_SKIP() << "tmux is not installed";
        term = std::make_unique<TerminalSession>();
    }
    std::unique_ptr<TerminalSession> term;
};

using TerminalE2eTest = WithTerminal<::testing::Test>;

struct SignalCase {
    Program program;
    int signal;
};

const char* signal_name(int sig) {
    switch (sig) {
        case SIGTERM:
            return "TERM";
        case SIGHUP:
            return "HUP";
        case SIGINT:
            return "INT";
        case SIGQUIT:
            return "QUIT";
        default:
            return "other";
    }
}

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.program.name << " SIG" << signal_name(c.signal);
}

std::string case_name(const ::testing::TestParamInfo<SignalCase>& info) {
    return std::string(info.param.program.name) + "_SIG" + signal_name(info.param.signal);
}

class SignalE2eTest : public WithTerminal<::testing::TestWithParam<SignalCase>> {};

TEST_P(SignalE2eTest, EndsWithTheSignalsStatusAndTheTerminalRestored) {
    term->start(GetParam().program);
    term->expect_shown("Hit <ALT>");
    const int pid = term->pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, GetParam().signal), 0);
    term->expect_exit(GetParam().program, 128 + GetParam().signal);
    term->expect_restored();
}

std::vector<SignalCase> all_signal_cases() {
    std::vector<SignalCase> cases;
    for (const Program& p : kPrograms) {
        for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
            cases.push_back({p, sig});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, SignalE2eTest, ::testing::ValuesIn(all_signal_cases()),
                         case_name);

TEST_F(TerminalE2eTest, ATerminalWithoutCursorAddressingIsRefusedWithAMessage) {
    for (const Program& p : kPrograms) {
        term->start(p, "TERM=dumb");
        term->expect_exit(p, 1);
        const std::string screen = term->tmux().capture_text();
        EXPECT_TRUE(shows(screen, std::string(p.name) +
                                      ": the full-screen interface needs a terminal with cursor "
                                      "addressing"))
            << screen;
    }
    term->expect_restored();
}

TEST_F(TerminalE2eTest, InputThatIsNoTerminalIsRefusedWithAMessage) {
    for (const Program& p : kPrograms) {
        term->start(p, "", "< /dev/null");
        term->expect_exit(p, 1);
        const std::string screen = term->tmux().capture_text();
        EXPECT_TRUE(
            shows(screen, std::string(p.name) + ": the full-screen interface needs a terminal"))
            << screen;
    }
}

TEST_F(TerminalE2eTest, HomeArrivesWhenTermDescribesAnotherTerminal) {
    // tmux sends Home as ESC [ 1 ~, which xterm's description calls ESC O H.
    // DORVEK's frequency prompt takes Home as a navigation key and asks again;
    // read as Escape it would close the prompt.
    term->start(kPrograms[2], "TERM=xterm");
    term->expect_shown("Hit <ALT>");
    term->tmux().keys("F2");
    term->expect_shown("Design Frequency (mHz) ?");
    term->tmux().type("32");
    term->expect_shown("? 32");
    term->tmux().keys("Home");
    term->tmux().type("432");
    term->tmux().keys("Enter");
    term->expect_shown("Enter Boom Length");
    term->tmux().keys("C-c");
    term->expect_exit(kPrograms[2], 0);
    term->expect_restored();
}

TEST_F(TerminalE2eTest, MenuFramesShowInACLocale) {
    term->start(kPrograms[0], "LANG=C LC_ALL=C");
    term->expect_shown("Hit <ALT>");
    term->tmux().keys("M-f");
    // The pull-down's frame in the terminal's line-drawing set, which tmux's
    // plain capture shows by the set's letters: corners l and k, lines q.
    term->expect_shown(" lqqqqqqqqqqqqqqqqqqqqqqqqqqk");
    term->tmux().keys("Escape");
    term->tmux().keys("C-c");
    term->expect_exit(kPrograms[0], 0);
}

TEST_F(TerminalE2eTest, ATerminalMadeTooSmallAndLargeAgainIsDrawnWhole) {
    term->start(kPrograms[0]);
    term->expect_shown("Hit <ALT>");
    const std::string before = term->tmux().capture_text();
    term->tmux().resize(60, 20);
    term->expect_shown("This program needs a terminal of 80 x 25 characters.");
    term->tmux().resize(80, 25);
    EXPECT_TRUE(
        term->tmux().wait_until([&](const std::string& s) { return s == before; }, kScreenTimeout))
        << "before:\n"
        << before << "after:\n"
        << term->tmux().capture_text();
    term->tmux().keys("C-c");
    term->expect_exit(kPrograms[0], 0);
}

}  // namespace
}  // namespace yagi::e2e
