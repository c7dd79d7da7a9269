#include "platform/system/os_error.h"

#include <cerrno>
#include <cstring>

namespace yagi {

int error_number_for_errno(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EEXIST:
        case EISDIR:
        case EBUSY:
        case ETXTBSY:
            return kPathFileAccessError;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return kBadFileNameOrNumber;
        case EIO:
            return kDeviceIoError;
        case ENOMEDIUM:
            return kDiskNotReady;
        case ENODEV:
        case ENXIO:
            return kDeviceUnavailable;
        case ENOMEM:
            return kOutOfMemory;
        default:
            return kUnknownSystemError;
    }
}

int error_number_for(const std::error_code& ec) {
    if (ec.category() != std::generic_category() && ec.category() != std::system_category()) {
        return kUnknownSystemError;
    }
    return error_number_for_errno(ec.value());
}

void throw_system_error(int err, const std::string& what, const std::string& path) {
    throw RunTimeError(error_number_for_errno(err), what + " " + path + ": " + std::strerror(err));
}

}  // namespace yagi
