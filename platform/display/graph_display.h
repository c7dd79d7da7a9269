#pragma once
// Showing a graph screen's canvas to the user, and reading the graph screen's
// keys, behind one interface with three backends: sixel pictures inside the
// terminal, a window on the desktop, or Unicode braille over the text screen.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/terminal/terminal.h"

namespace yagi {

class GraphDisplay {
  public:
    virtual ~GraphDisplay() = default;
    // Shows the canvas, replacing what was shown before.
    virtual void show(const Canvas& canvas) = 0;
    // The next key or mouse event of the graph screen. Ctrl+C and the signals
    // end the program as everywhere else (ProgramExit).
    virtual InputEvent read_event() = 0;
    // The graph screen ends: a window closes, the text screen as it was before
    // the first show() comes back.
    virtual void close() = 0;
};

enum class DisplayBackend { Sixel, Window, Braille };

// "sixel", "window" or "braille"; nothing for any other name.
std::optional<DisplayBackend> backend_named(std::string_view name);
std::string_view backend_name(DisplayBackend backend);

// The backend for the graph screens: the one named by YAGI_GRAPHICS when it
// names one; otherwise sixel when the terminal supports it, a window when a
// desktop is there (DISPLAY or WAYLAND_DISPLAY), braille otherwise.
DisplayBackend choose_backend(std::string_view requested, bool terminal_sixel, bool desktop);
// The same, reading the environment and asking the terminal.
DisplayBackend backend_for(Terminal& terminal);

// A display of the backend on the terminal. A window that cannot be opened
// gives the braille display instead.
std::unique_ptr<GraphDisplay> open_graph_display(DisplayBackend backend, Terminal& terminal);

}  // namespace yagi
