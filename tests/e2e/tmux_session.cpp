#include "tmux_session.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/system/clock.h"

namespace yagi::e2e {

namespace {

std::string run_command(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0)
        out.append(buf.data(), n);
    return out;
}

int session_counter = 0;

}  // namespace

std::string shell_quote(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

bool TmuxSession::available() {
    return run_command("command -v tmux 2>/dev/null").size() > 0;
}

TmuxSession::TmuxSession()
    : socket_("yagi-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++session_counter)) {
    tmux(
        "-u -f /dev/null new-session -d -s e2e -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "
        "'env -u TMUX bash --norc --noprofile'");
    tmux("set-option -t e2e status off");
    tmux("resize-window -t e2e -x 80 -y 25");
}

TmuxSession::~TmuxSession() {
    tmux("kill-server");
}

std::string TmuxSession::tmux(const std::string& args) const {
    return run_command("tmux -L " + socket_ + " " + args + " 2>&1");
}

void TmuxSession::type(const std::string& text) {
    tmux("send-keys -t e2e -l " + shell_quote(text));
}

void TmuxSession::keys(const std::string& names) {
    tmux("send-keys -t e2e " + names);
}

std::string TmuxSession::pane_format(const std::string& format) const {
    std::string out = tmux("display-message -p -t e2e " + shell_quote(format));
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

void TmuxSession::resize(int cols, int rows) {
    tmux("resize-window -t e2e -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

std::vector<std::string> TmuxSession::capture() const {
    const std::string text = tmux("capture-pane -p -t e2e");
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        rows.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return rows;
}

std::string TmuxSession::capture_text() const {
    return tmux("capture-pane -p -t e2e");
}

bool TmuxSession::wait_for(const std::string& text, double seconds) const {
    SystemClock clock;
    const double end = clock.monotonic_seconds() + seconds;
    for (;;) {
        if (capture_text().find(text) != std::string::npos)
            return true;
        if (clock.monotonic_seconds() > end)
            return false;
        clock.wait(0.05);
    }
}

bool TmuxSession::wait_until(const std::function<bool(const std::string& screen)>& done,
                             double seconds) const {
    SystemClock clock;
    const double end = clock.monotonic_seconds() + seconds;
    for (;;) {
        if (done(capture_text()))
            return true;
        if (clock.monotonic_seconds() > end)
            return false;
        clock.wait(0.05);
    }
}

}  // namespace yagi::e2e
