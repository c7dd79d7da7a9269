#include "platform/system/os_error.h"

#include <cerrno>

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

}  // namespace yagi
