#pragma once
// Writing whole files safely: a temporary file in the same directory,
// flushed and renamed over the target, so a failed save leaves the old file.
#include <filesystem>
#include <string_view>

namespace yagi {

// Raises the run-time error (the number of the system's failure, see os_error.h)
// when the file cannot be written; the target is then unchanged.
void write_file_atomically(const std::filesystem::path& path, std::string_view content);

}  // namespace yagi
