#pragma once
// Drives a real program in a tmux session of 80x25: start it, send keys,
// capture the screen, wait until text shows. Each session has its own tmux
// server socket, removed when the session ends.
#include <functional>
#include <string>
#include <vector>

namespace yagi::e2e {

class TmuxSession {
  public:
    // Starts a shell (bash without start files, UTF-8 locale) in a new
    // detached session of 80x25 cells.
    TmuxSession();
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    static bool available();

    // Text typed as it is.
    void type(const std::string& text);
    // tmux key names: "Enter", "Escape", "C-c", "F12", "M-f" ...
    void keys(const std::string& names);
    // The 25 rows of the pane.
    std::vector<std::string> capture() const;
    std::string capture_text() const;
    // Polls the pane (through the clock) until `text` shows, up to `seconds`;
    // false when it never did.
    bool wait_for(const std::string& text, double seconds = 10.0) const;
    // Polls the pane (through the clock) until `done` holds for its text, up to
    // `seconds`; false when it never did.
    bool wait_until(const std::function<bool(const std::string& screen)>& done,
                    double seconds = 10.0) const;

    // A tmux format expanded for the pane: "#{alternate_on}", "#{mouse_any_flag}".
    std::string pane_format(const std::string& format) const;
    // Gives the window a new size in cells.
    void resize(int cols, int rows);

  private:
    std::string tmux(const std::string& args) const;
    std::string socket_;
};

// The shell quoting of a word.
std::string shell_quote(const std::string& word);

}  // namespace yagi::e2e
