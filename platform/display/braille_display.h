#pragma once
// The graph screen as Unicode braille over the whole text screen (rows 1 to 24;
// row 25 stays the program's), each cell in the colour most of its dots show.
// Works in any terminal, tmux and ssh included.
#include <optional>

#include "platform/display/graph_display.h"

namespace yagi {

class BrailleDisplay : public GraphDisplay {
  public:
    static constexpr int kRows = 24;

    explicit BrailleDisplay(Terminal& terminal) : term_(terminal) {}
    void show(const Canvas& canvas) override;
    InputEvent read_event() override { return term_.read_event(); }
    void close() override;

  private:
    Terminal& term_;
    std::optional<Screen> saved_;  // the text screen before the first picture
};

}  // namespace yagi
