#pragma once
// Writing whole files safely: a temporary file in the same directory,
// flushed and renamed over the target, so a failed save leaves the old file.
// The name is resolved first (output_target.h): a symbolic link keeps pointing
// at its file, which is the one replaced; a FIFO or a device is written into.
#include <filesystem>
#include <string_view>

#include "platform/system/file_system.h"

namespace yagi {

// Raises the run-time error (the number of the system's failure, see os_error.h)
// when the file cannot be written; the target is then unchanged and no
// temporary file is left behind.
void write_file_atomically(const std::filesystem::path& path, std::string_view content,
                           FileSystem& fs = real_file_system());

}  // namespace yagi
