#pragma once
// The printer device "LPT1:": a stream whose text goes to the print spooler,
// the command in PRINTER_COMMAND (default "lp"), when the stream is closed.
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/clock.h"

namespace yagi {

// PRINTER_COMMAND when it is set and not empty, else "lp".
std::string printer_command();

class PrinterStream {
  public:
    explicit PrinterStream(std::string command = printer_command());
    // Text not sent by close() is dropped: nothing is printed.
    ~PrinterStream() = default;

    PrinterStream& write(std::string_view text);
    const std::string& text() const { return text_; }

    // Runs the command (through /bin/sh) with the text on its standard input;
    // the command's own output is kept off the screen. Throws RunTimeError:
    // 68 (device unavailable) when the command cannot be started or is not
    // found, 25 (device fault) when it fails; the message says what happened.
    void close();

    // The same, looking every `poll_seconds` (waited on `clock`) whether the
    // command has ended and asking `should_stop`. When it answers true the
    // command and everything it started are killed and the run-time error 24
    // (device timeout) says "Printing stopped: nothing was printed". Whatever
    // `should_stop` throws (the program being ended) also kills the command
    // and then goes on.
    void close(Clock& clock, const std::function<bool()>& should_stop, double poll_seconds = 0.05);

  private:
    // Waits for the command; true when it was stopped.
    static bool wait_for(int pid, int& status, Clock* clock,
                         const std::function<bool()>& should_stop, double poll_seconds);
    void run(Clock* clock, const std::function<bool()>& should_stop, double poll_seconds);

    std::string command_;
    std::string text_;
    bool closed_ = false;
};

}  // namespace yagi
