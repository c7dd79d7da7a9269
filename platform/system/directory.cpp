#include "platform/system/directory.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/system/os_error.h"

namespace yagi {

std::string current_directory() {
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) {
        throw_system_error(ec.value(), "cannot read the current directory", "");
    }
    return here.string();
}

void change_directory(const std::string& path) {
    if (path.empty()) {
        throw_system_error(ENOENT, "cannot change directory to", "\"\"");
    }
    if (::chdir(path.c_str()) != 0) {
        throw_system_error(errno, "cannot change directory to", path);
    }
}

namespace {

bool same_letter(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

bool match_from(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with back-tracking to the last "*".
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same_letter(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool matches_pattern(std::string_view name, std::string_view pattern) {
    return match_from(name, pattern);
}

std::vector<std::string> list_files(const std::string& directory, std::string_view pattern) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), ec);
    if (ec)
        return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code type_ec;
        if (!entry.is_regular_file(type_ec))
            continue;
        const std::string name = entry.path().filename().string();
        if (matches_pattern(name, pattern))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> list_files_matching(std::string_view path_pattern) {
    const std::size_t slash = path_pattern.rfind('/');
    if (slash == std::string_view::npos)
        return list_files(".", path_pattern);
    const std::string directory(path_pattern.substr(0, slash == 0 ? 1 : slash));
    return list_files(directory, path_pattern.substr(slash + 1));
}

}  // namespace yagi
