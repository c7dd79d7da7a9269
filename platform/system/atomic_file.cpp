#include "platform/system/atomic_file.h"

#include <sys/stat.h>

#include <string>

#include "platform/system/os_error.h"
#include "platform/system/output_target.h"

namespace yagi {

namespace fs = std::filesystem;

namespace {

// Writes all of `content`; 0 or the errno value of the failure.
int write_all(FileSystem& files, int fd, std::string_view content) {
    while (!content.empty()) {
        std::size_t n = 0;
        if (const int err = files.write(fd, content, n); err != 0) {
            return err;
        }
        content.remove_prefix(n);
    }
    return 0;
}

void write_stream(FileSystem& files, const OutputTarget& target, const fs::path& named,
                  std::string_view content) {
    int fd = -1;
    if (const int err = files.open_for_writing(target.path.string(), fd); err != 0) {
        throw_system_error(err, "cannot open", named.string());
    }
    const int err = write_all(files, fd, content);
    const int closed = files.close(fd);
    if (err != 0 || closed != 0) {
        throw_system_error(err != 0 ? err : closed, "cannot write", named.string());
    }
}

// Keeps the permissions an existing file had; new files get 0666 & ~umask.
void set_mode(int fd, const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

void replace_file(FileSystem& files, const fs::path& path, const fs::path& named,
                  std::string_view content) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = -1;
    if (const int err = files.make_temporary(temp, fd); err != 0) {
        throw_system_error(err, "cannot create file", named.string());
    }
    set_mode(fd, path);
    int err = write_all(files, fd, content);
    if (err == 0) {
        err = files.sync(fd);
    }
    const int closed = files.close(fd);
    if (err == 0) {
        err = closed;
    }
    if (err == 0) {
        err = files.rename(temp, path.string());
    }
    if (err != 0) {
        files.remove(temp);
        throw_system_error(err, "cannot write file", named.string());
    }
}

}  // namespace

void write_file_atomically(const fs::path& path, std::string_view content, FileSystem& fs) {
    const OutputTarget target = resolve_output_target(path);
    if (target.kind == OutputKind::Stream) {
        write_stream(fs, target, path, content);
    } else {
        replace_file(fs, target.path, path, content);
    }
}

}  // namespace yagi
