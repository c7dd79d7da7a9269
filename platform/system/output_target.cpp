#include "platform/system/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/system/os_error.h"
#include "platform/system/run_time_error.h"

namespace yagi {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;

// The links under /proc (/dev/stdout, /dev/fd/N) name files the process already
// has open; they are written through, whatever they lead to.
bool is_process_link(const fs::path& p) {
    std::error_code ec;
    const fs::path parent = fs::canonical(p.has_parent_path() ? p.parent_path() : ".", ec);
    return !ec && parent.string().starts_with("/proc/");
}

fs::path link_target(const fs::path& link) {
    std::string buffer(4096, '\0');
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n < 0) {
        throw_system_error(errno, "cannot follow link", link.string());
    }
    buffer.resize(static_cast<std::size_t>(n));
    const fs::path target(buffer);
    return target.is_absolute() ? target : link.parent_path() / target;
}

}  // namespace

OutputTarget resolve_output_target(const fs::path& path) {
    if (path.empty()) {
        throw RunTimeError(kBadFileName, "no file name given");
    }
    fs::path p = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            return {p, OutputKind::File};  // a new file; creating it says what is wrong
        }
        if (S_ISLNK(st.st_mode)) {
            if (is_process_link(p)) {
                return {p, OutputKind::Stream};
            }
            p = link_target(p);
            continue;
        }
        if (S_ISREG(st.st_mode)) {
            return {p, OutputKind::File};
        }
        if (S_ISDIR(st.st_mode)) {
            throw_system_error(EISDIR, "cannot write file", path.string());
        }
        return {p, OutputKind::Stream};
    }
    throw_system_error(ELOOP, "cannot write file", path.string());
}

bool same_file(const fs::path& a, const fs::path& b) {
    struct stat sa {};
    struct stat sb {};
    if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) {
        return false;
    }
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool replaces(const fs::path& output, const fs::path& input) {
    if (output.empty() || input.empty()) {
        return false;
    }
    if (same_file(output, input)) {
        return true;
    }
    std::error_code e1;
    std::error_code e2;
    const fs::path a = fs::weakly_canonical(output, e1);
    const fs::path b = fs::weakly_canonical(input, e2);
    return !e1 && !e2 && a == b;
}

}  // namespace yagi
