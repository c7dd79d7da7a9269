// The window backend on a private X server (Xvfb): the picture's window opens,
// takes a key typed into it (xdotool) and closes when the graph screen ends.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/graph_display.h"
#include "platform/terminal/virtual_terminal.h"

extern char** environ;

namespace yagi {
namespace {

bool installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A private Xvfb server; -displayfd tells its display number once it is ready.
class XServer {
  public:
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{"Xvfb", "-displayfd", "3",         "-screen",
                                      "0",    "800x600x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The number and its line end may come in separate writes.
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~XServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

int run(const std::string& command) {
    return std::system(command.c_str());
}

TEST(WindowDisplay, OpensTakesAKeyAndCloses) {
    if (!installed("Xvfb") || !installed("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", x.display().c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    VirtualTerminal vt;
    EXPECT_EQ(backend_for(vt), DisplayBackend::Window);
    auto display = open_graph_display(DisplayBackend::Window, vt);
    Canvas canvas(12);
    canvas.circle(320, 240, 100.0, 14);
    display->show(canvas);
    // The window has the picture's size; a key typed into it reaches the graph screen.
    EXPECT_EQ(run("xdotool search --sync --name 'Yagi graph' getwindowgeometry | grep -q 640x480"),
              0);
    EXPECT_EQ(run("xdotool search --sync --name 'Yagi graph' windowfocus --sync key s"), 0);
    const InputEvent e = display->read_event();
    ASSERT_TRUE(std::holds_alternative<Key>(e));
    EXPECT_EQ(std::get<Key>(e), (Key{U's', 0}));
    display->close();
    EXPECT_NE(run("xdotool search --name 'Yagi graph' >/dev/null 2>&1"), 0);
    ::unsetenv("DISPLAY");
}

}  // namespace
}  // namespace yagi
