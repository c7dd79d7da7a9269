#pragma once
// The one error type of a run-time fault inside a command (division by zero,
// logarithm of zero, overflow, a non-finite result, a device error). The main
// loop catches it and abandons the command; batch commands report it and exit 1.
#include <stdexcept>
#include <string>

namespace yagi {

// Error numbers as the programs' error handling knows them.
enum ErrorNumber : int {
    kIllegalFunctionCall =
        5,          // logarithm of zero or of a negative number, square root of a negative
    kOverflow = 6,  // a result too large, or not a finite number
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kDeviceTimeout = 24,
    kDeviceFault = 25,
    kBadFileName = 52,
    kFileNotFound = 53,
    kDeviceIoError = 57,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadFileNameOrNumber = 64,
    kDeviceUnavailable = 68,
    kDiskNotReady = 71,
    kDiskMediaError = 72,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    // A failure none of the messages names.
    kUnknownSystemError = 0,
};

class RunTimeError : public std::runtime_error {
  public:
    RunTimeError(int number, const std::string& message)
        : std::runtime_error(message), number_(number) {}
    int number() const { return number_; }

  private:
    int number_;
};

}  // namespace yagi
