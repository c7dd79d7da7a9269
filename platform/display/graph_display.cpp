#include "platform/display/graph_display.h"

#include <cstdlib>
#include <string>

#include "platform/display/braille_display.h"
#include "platform/display/sixel_display.h"
#include "platform/display/window_display.h"

namespace yagi {

std::optional<DisplayBackend> backend_named(std::string_view name) {
    if (name == "sixel")
        return DisplayBackend::Sixel;
    if (name == "window")
        return DisplayBackend::Window;
    if (name == "braille")
        return DisplayBackend::Braille;
    return std::nullopt;
}

std::string_view backend_name(DisplayBackend backend) {
    switch (backend) {
        case DisplayBackend::Sixel:
            return "sixel";
        case DisplayBackend::Window:
            return "window";
        case DisplayBackend::Braille:
            break;
    }
    return "braille";
}

DisplayBackend choose_backend(std::string_view requested, bool terminal_sixel, bool desktop) {
    if (const auto named = backend_named(requested))
        return *named;
    if (terminal_sixel)
        return DisplayBackend::Sixel;
    if (desktop)
        return DisplayBackend::Window;
    return DisplayBackend::Braille;
}

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

DisplayBackend backend_for(Terminal& terminal) {
    const std::string requested = environment("YAGI_GRAPHICS");
    if (const auto named = backend_named(requested))
        return *named;
    const bool desktop = !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
    return choose_backend("", terminal.supports_sixel(), desktop);
}

std::unique_ptr<GraphDisplay> open_graph_display(DisplayBackend backend, Terminal& terminal) {
    switch (backend) {
        case DisplayBackend::Sixel:
            return std::make_unique<SixelDisplay>(terminal);
        case DisplayBackend::Window:
            if (auto window = WindowDisplay::open(terminal))
                return window;
            break;
        case DisplayBackend::Braille:
            break;
    }
    return std::make_unique<BrailleDisplay>(terminal);
}

}  // namespace yagi
