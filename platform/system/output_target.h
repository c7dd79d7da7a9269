#pragma once
// Where a file the programs write really goes. A name that leads (through any
// symbolic links) to a regular file, or to nothing yet, is written by replacing
// that file; a FIFO or a device is written into directly, so "/dev/stdout" or a
// pipe works and a device is never replaced by a file.
#include <filesystem>

namespace yagi {

enum class OutputKind {
    File,    // replace `path` (a regular file, or a new one) atomically
    Stream,  // open `path` and write into it
};

struct OutputTarget {
    std::filesystem::path path;
    OutputKind kind = OutputKind::File;
};

// Follows the name's symbolic links to the file they end at (a link is kept and
// its target replaced). Raises the run-time error: 52 (bad file name) for an
// empty name, 75 (path/file access error) for a directory or a loop of links.
OutputTarget resolve_output_target(const std::filesystem::path& path);

// Whether both names lead to the same existing file (device and inode), so that
// writing one would replace the other.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether writing `output` would replace the file `input`: the same existing
// file, or the same name once "." and ".." and links are taken out.
bool replaces(const std::filesystem::path& output, const std::filesystem::path& input);

}  // namespace yagi
