#pragma once
// The graph screen in a desktop window of the picture's pixel size (SDL2). The
// window takes the graph screen's keys and clicks; keys typed in the terminal
// count too, and Ctrl+C there ends the program as everywhere else.
#include <memory>

#include "platform/display/graph_display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace yagi {

class WindowDisplay : public GraphDisplay {
  public:
    // Nothing when no window can be opened (no desktop, no video driver).
    static std::unique_ptr<WindowDisplay> open(Terminal& terminal);
    ~WindowDisplay() override;
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    void show(const Canvas& canvas) override;
    InputEvent read_event() override;
    void close() override;

  private:
    explicit WindowDisplay(Terminal& terminal) : term_(terminal) {}
    void redraw();

    Terminal& term_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int cell_height_ = 16;
};

}  // namespace yagi
