#pragma once
// The error numbers the programs' messages are chosen by, for failures the
// operating system reports with an errno value.
#include <string>
#include <system_error>

#include "platform/system/run_time_error.h"

namespace yagi {

// 76 path not found, 75 path/file access error, 61 disk full, 64 bad file name,
// 57 device I/O error, 71 disk not ready, 68 device unavailable, 7 out of
// memory; kUnknownSystemError for anything else.
int error_number_for_errno(int err);
int error_number_for(const std::error_code& ec);

// Raises the run-time error for a failure the system reported with `err`: its
// number as above, its message "<what> <path>: <the system's words>".
[[noreturn]] void throw_system_error(int err, const std::string& what, const std::string& path);

}  // namespace yagi
