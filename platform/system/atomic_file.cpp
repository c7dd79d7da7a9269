#include "platform/system/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/system/os_error.h"

namespace yagi {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* what, const fs::path& path, int err) {
    throw_system_error(err, what, path.string());
}

}  // namespace

void write_file_atomically(const fs::path& path, std::string_view content) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string templ = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(templ.data());
    if (fd < 0) {
        fail("cannot create file", path, errno);
    }
    const fs::path temp(templ);
    auto cleanup = [&](int err, const char* what) {
        ::close(fd);
        ::unlink(templ.c_str());
        fail(what, path, err);
    };
    // Keep the permissions an existing file had; new files get the usual 0666 & ~umask.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            cleanup(errno, "cannot write file");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        cleanup(errno, "cannot write file");
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(templ.c_str());
        fail("cannot write file", path, err);
    }
    if (::rename(templ.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(templ.c_str());
        fail("cannot write file", path, err);
    }
}

}  // namespace yagi
