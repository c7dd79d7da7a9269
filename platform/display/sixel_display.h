#pragma once
// The graph screen as a sixel picture drawn over the terminal from its top left
// corner; the text screen is drawn again when the graph screen ends.
#include "platform/display/graph_display.h"

namespace yagi {

class SixelDisplay : public GraphDisplay {
  public:
    explicit SixelDisplay(Terminal& terminal) : term_(terminal) {}
    void show(const Canvas& canvas) override;
    InputEvent read_event() override { return term_.read_event(); }
    void close() override;

  private:
    Terminal& term_;
    bool shown_ = false;
};

}  // namespace yagi
