#include "argelon/cli/interrupt_flag.h"

namespace argelon {

namespace {

// The one value a signal handler may set; it is read only through an
// InterruptFlag, and only one lives at a time.
volatile std::sig_atomic_t interrupted = 0;

void on_interrupt(int /*signal*/) {
    interrupted = 1;
}

}  // namespace

InterruptFlag::InterruptFlag() {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &previous_);
}

InterruptFlag::~InterruptFlag() {
    sigaction(SIGINT, &previous_, nullptr);
}

bool InterruptFlag::raised() const {
    return interrupted != 0;
}

}  // namespace argelon
