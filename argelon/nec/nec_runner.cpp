#include "argelon/nec/nec_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;  // NOLINT: the process environment, handed on to nec2c

namespace argelon {

namespace {

namespace fs = std::filesystem;

// A directory only this user can enter, removed with everything in it.
class PrivateDirectory {
  public:
    PrivateDirectory() {
        std::string pattern = (fs::temp_directory_path() / "argelon-nec-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw NecRunError(std::string("cannot create a temporary directory: ") +
                              std::strerror(errno));
        }
        path_ = pattern;
    }
    ~PrivateDirectory() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    fs::path operator/(const char* name) const { return path_ / name; }

  private:
    fs::path path_;
};

std::string read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The last line of `text` that is not blank, "" when there is none.
std::string last_message(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos) {
            const std::size_t end = line.find_last_not_of(" \t\r");
            last = line.substr(first, end - first + 1);
        }
    }
    return last;
}

// posix_spawn's file actions, released on every path.
class FileActions {
  public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
};

// Starts the program with stdin from /dev/null and stdout and stderr into `log`;
// returns its wait status.
int spawn_and_wait(std::string_view program, std::vector<std::string> args, const fs::path& log) {
    FileActions actions;
    ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(actions.get(), 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0600);
    ::posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
    std::string name(program);
    std::vector<char*> argv{name.data()};
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error =
        ::posix_spawnp(&pid, name.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (error == ENOENT) {
        throw NecNotInstalled(
            name + " is not installed (Debian package nec2c: " + "apt-get install nec2c)");
    }
    if (error != 0) {
        throw NecRunError("cannot run " + name + ": " + std::strerror(error));
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw NecRunError("lost track of " + name + ": " + std::strerror(errno));
        }
    }
    return status;
}

}  // namespace

std::string run_nec(std::string_view deck, std::string_view program) {
    const PrivateDirectory dir;
    const fs::path input = dir / "deck.nec";
    const fs::path output = dir / "deck.out";
    const fs::path log = dir / "nec.log";
    {
        std::ofstream out(input, std::ios::binary);
        out << deck;
        if (!out.flush()) {
            throw NecRunError("cannot write the deck to " + input.string());
        }
    }
    const int status = spawn_and_wait(program, {"-i", input.string(), "-o", output.string()}, log);
    const std::string text = read_whole(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string why = last_message(read_whole(log));
        if (why.empty()) {
            why = last_message(text);
        }
        const std::string how = WIFEXITED(status)
                                    ? "exit status " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status));
        throw NecRunError(std::string(program) + " failed (" + how + ")" +
                          (why.empty() ? "" : ": " + why));
    }
    return text;
}

}  // namespace argelon
