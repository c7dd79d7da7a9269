#pragma once
// Ctrl+C during a long batch computation: while an InterruptFlag lives, SIGINT
// only raises the flag, which the computation looks at between its steps; the
// handling in force before comes back when the flag goes.
#include <csignal>

namespace argelon {

class InterruptFlag {
  public:
    InterruptFlag();
    ~InterruptFlag();
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

    bool raised() const;

  private:
    struct sigaction previous_ {};
};

}  // namespace argelon
