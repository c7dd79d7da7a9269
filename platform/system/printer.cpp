#include "platform/system/printer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/system/os_error.h"
#include "platform/system/run_time_error.h"

extern char** environ;

namespace yagi {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string first_line(std::FILE* f) {
    std::rewind(f);
    std::string line;
    int c = 0;
    while ((c = std::fgetc(f)) != EOF && c != '\n' && line.size() < 200) {
        line.push_back(static_cast<char>(c));
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// Starts /bin/sh -c command with its input and output on the files given, in
// a process group of its own so that stopping it reaches what it started.
// The process id, or -1.
pid_t spawn_shell(const std::string& command_text, int input, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::string shell = "/bin/sh", flag = "-c", command = command_text;
    char* argv[] = {shell.data(), flag.data(), command.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? pid : -1;
}

// The error for a command that ended other than with status 0.
[[noreturn]] void throw_failure(int status, const std::string& name, const std::string& said) {
    if (WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126)) {
        throw RunTimeError(kDeviceUnavailable, "Printer command not available: " + name);
    }
    std::string message = "Printer error: " + name;
    if (WIFEXITED(status)) {
        message += " ended with status " + std::to_string(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        message += " was stopped by signal " + std::to_string(WTERMSIG(status));
    }
    if (!said.empty())
        message += ": " + said;
    throw RunTimeError(kDeviceFault, message);
}

}  // namespace

std::string printer_command() {
    const char* env = std::getenv("PRINTER_COMMAND");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string("lp");
}

PrinterStream::PrinterStream(std::string command) : command_(std::move(command)) {}

PrinterStream& PrinterStream::write(std::string_view text) {
    text_.append(text);
    return *this;
}

void PrinterStream::close() {
    run(nullptr, {}, 0.0);
}

void PrinterStream::close(Clock& clock, const std::function<bool()>& should_stop,
                          double poll_seconds) {
    run(&clock, should_stop, poll_seconds);
}

bool PrinterStream::wait_for(int pid, int& status, Clock* clock,
                             const std::function<bool()>& should_stop, double poll_seconds) {
    const int flags = clock != nullptr ? WNOHANG : 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, flags);
        if (done == pid)
            return false;
        if (done < 0 && errno != EINTR) {
            ::kill(-pid, SIGKILL);
            throw RunTimeError(kDeviceFault, "Lost the printer command");
        }
        if (done != 0 || clock == nullptr)
            continue;
        bool stop = false;
        try {
            stop = should_stop && should_stop();
        } catch (...) {
            ::kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            throw;
        }
        if (stop) {
            ::kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return true;
        }
        clock->wait(poll_seconds);
    }
}

void PrinterStream::run(Clock* clock, const std::function<bool()>& should_stop,
                        double poll_seconds) {
    if (closed_)
        return;
    closed_ = true;
    const std::string name = command_.empty() ? std::string("(none)") : command_;
    if (command_.empty()) {
        throw RunTimeError(kDeviceUnavailable, "No printer command is set");
    }
    File input(std::tmpfile());
    File output(std::tmpfile());
    if (!input || !output) {
        throw RunTimeError(kDeviceUnavailable, "Cannot prepare the print job");
    }
    if (std::fwrite(text_.data(), 1, text_.size(), input.get()) != text_.size() ||
        std::fflush(input.get()) != 0) {
        throw RunTimeError(kDeviceFault, "Cannot prepare the print job");
    }
    std::rewind(input.get());

    const pid_t pid = spawn_shell(command_, fileno(input.get()), fileno(output.get()));
    if (pid < 0) {
        throw RunTimeError(kDeviceUnavailable, "Cannot start the printer command " + name);
    }
    int status = 0;
    if (wait_for(pid, status, clock, should_stop, poll_seconds)) {
        throw RunTimeError(kDeviceTimeout, "Printing stopped: nothing was printed");
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return;
    throw_failure(status, name, first_line(output.get()));
}

}  // namespace yagi
