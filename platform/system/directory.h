#pragma once
// The process's current directory and the files in a directory. POSIX paths:
// there is no drive; "/" separates the parts.
#include <string>
#include <string_view>
#include <vector>

namespace yagi {

// The current directory as an absolute path. Raises the run-time error when the
// system cannot say (the directory was removed).
std::string current_directory();
// Makes `path` the current directory. Raises the run-time error with the number
// of the system's failure (os_error.h).
void change_directory(const std::string& path);

// Whether a file name matches a pattern with "*" and "?" wildcards; letters
// match in any case, so "*.INP" takes "beam.inp" too.
bool matches_pattern(std::string_view name, std::string_view pattern);

// Names of the regular files (or links to them) in `directory` that match the
// pattern, as they are on disk, sorted by name. An unreadable or missing
// directory has none.
std::vector<std::string> list_files(const std::string& directory, std::string_view pattern);

// The same for a path with the pattern as its last part ("/x/*.INP", "*.INP").
std::vector<std::string> list_files_matching(std::string_view path_pattern);

}  // namespace yagi
