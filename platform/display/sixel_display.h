#pragma once
// The graph screen as a sixel picture drawn over the terminal from its top left
// corner; the text screen is drawn again when the graph screen ends.
#include "platform/display/graph_display.h"

namespace yagi {

class SixelDisplay : public GraphDisplay {
  public:
    explicit SixelDisplay(Terminal& terminal) : term_(terminal) {}
    void show(const Canvas& canvas) override;
    // Reads the device without showing the text grid first: drawing the grid
    // would paint it over the picture. Ctrl+C and the signals end the program.
    InputEvent read_event() override;
    void close() override;

  private:
    Terminal& term_;
    bool shown_ = false;
};

}  // namespace yagi
