#pragma once
// An in-memory terminal whose clock keeps a copy of the screen at every wait:
// the messages that stand for a while (two seconds, then cleared) can be seen
// as they stood, and no test ever sleeps.
#include <vector>

#include "platform/system/clock.h"
#include "platform/terminal/virtual_terminal.h"

namespace yagi::test {

// A clock whose waits keep a copy of the screen as it stood.
class RecordingClock : public Clock {
  public:
    explicit RecordingClock(const Screen& screen) : screen_(screen) {}
    double monotonic_seconds() const override { return inner_.monotonic_seconds(); }
    void wait(double seconds) override {
        shown.push_back(screen_);
        waits.push_back(seconds);
        inner_.wait(seconds);
    }
    std::tm calendar_time() const override { return inner_.calendar_time(); }

    std::vector<Screen> shown;
    std::vector<double> waits;  // the seconds of each wait

  private:
    const Screen& screen_;
    ManualClock inner_;
};

class RecordingTerminal : public VirtualTerminal {
  public:
    Clock& clock() override { return recorder; }
    RecordingClock recorder{screen_};
};

}  // namespace yagi::test
