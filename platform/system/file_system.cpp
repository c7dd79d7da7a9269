#include "platform/system/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace yagi {

namespace {

class RealFileSystem : public FileSystem {
  public:
    int make_temporary(std::string& path_template, int& fd) override {
        fd = ::mkstemp(path_template.data());
        return fd < 0 ? errno : 0;
    }
    int open_for_writing(const std::string& path, int& fd) override {
        // Appending: a name for an open file (/dev/stdout sent to a file) goes on
        // after what the process already wrote there.
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
        return fd < 0 ? errno : 0;
    }
    int write(int fd, std::string_view data, std::size_t& written) override {
        written = 0;
        for (;;) {
            const ssize_t n = ::write(fd, data.data(), data.size());
            if (n >= 0) {
                written = static_cast<std::size_t>(n);
                return 0;
            }
            if (errno != EINTR)
                return errno;
        }
    }
    int sync(int fd) override { return ::fsync(fd) == 0 ? 0 : errno; }
    int close(int fd) override { return ::close(fd) == 0 ? 0 : errno; }
    int rename(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }
};

}  // namespace

FileSystem& real_file_system() {
    static RealFileSystem real;
    return real;
}

int FaultInjectingFileSystem::make_temporary(std::string& path_template, int& fd) {
    return faults_.create != 0 ? faults_.create
                               : real_file_system().make_temporary(path_template, fd);
}

int FaultInjectingFileSystem::open_for_writing(const std::string& path, int& fd) {
    return faults_.create != 0 ? faults_.create : real_file_system().open_for_writing(path, fd);
}

int FaultInjectingFileSystem::write(int fd, std::string_view data, std::size_t& written) {
    written = 0;
    if (faults_.write != 0) {
        const std::size_t room =
            faults_.write_limit > written_ ? faults_.write_limit - written_ : 0;
        if (room == 0)
            return faults_.write;
        data = data.substr(0, std::min(room, data.size()));
    }
    const int err = real_file_system().write(fd, data, written);
    written_ += written;
    return err;
}

int FaultInjectingFileSystem::sync(int fd) {
    return faults_.sync != 0 ? faults_.sync : real_file_system().sync(fd);
}

int FaultInjectingFileSystem::close(int fd) {
    const int err = real_file_system().close(fd);
    return faults_.close != 0 ? faults_.close : err;
}

int FaultInjectingFileSystem::rename(const std::string& from, const std::string& to) {
    return faults_.rename != 0 ? faults_.rename : real_file_system().rename(from, to);
}

int FaultInjectingFileSystem::remove(const std::string& path) {
    return real_file_system().remove(path);
}

}  // namespace yagi
