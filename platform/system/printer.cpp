#include "platform/system/printer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(input.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDERR_FILENO);
    std::string shell = "/bin/sh", flag = "-c", command = command_;
    char* argv[] = {shell.data(), flag.data(), command.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw RunTimeError(kDeviceUnavailable, "Cannot start the printer command " + name);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw RunTimeError(kDeviceFault, "Lost the printer command " + name);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return;
    const std::string said = first_line(output.get());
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

}  // namespace yagi
