#include "platform/display/window_display.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/system/run_time_error.h"

namespace yagi {

namespace {

// The PC key an SDL key press stands for: Enter, Escape, the cursor keys and
// printable characters (letters as typed, Shift giving capitals).
std::optional<Key> key_of(const SDL_KeyboardEvent& k) {
    const SDL_Keycode code = k.keysym.sym;
    const bool shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    const bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return keys::kEnter;
        case SDLK_ESCAPE:
            return keys::kEscape;
        case SDLK_UP:
            return keys::kUp;
        case SDLK_DOWN:
            return keys::kDown;
        case SDLK_LEFT:
            return keys::kLeft;
        case SDLK_RIGHT:
            return keys::kRight;
        case SDLK_HOME:
            return keys::kHome;
        case SDLK_END:
            return keys::kEnd;
        default:
            break;
    }
    if (ctrl && code == SDLK_c)
        return keys::kCtrlC;
    if (code >= SDLK_a && code <= SDLK_z) {
        const char c = static_cast<char>(shift ? code - SDLK_a + 'A' : code);
        return Key{static_cast<char32_t>(c), 0};
    }
    if (code >= 32 && code < 127)
        return Key{static_cast<char32_t>(code), 0};
    return std::nullopt;
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::open(Terminal& terminal) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    return std::unique_ptr<WindowDisplay>(new WindowDisplay(terminal));
}

WindowDisplay::~WindowDisplay() {
    close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDisplay::show(const Canvas& canvas) {
    if (window_ == nullptr || width_ != canvas.width() || height_ != canvas.height()) {
        close();
        width_ = canvas.width();
        height_ = canvas.height();
        cell_height_ = canvas.info().cell_height;
        window_ = SDL_CreateWindow("Yagi graph", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width_, height_, SDL_WINDOW_SHOWN);
        if (window_ == nullptr) {
            throw RunTimeError(kDeviceUnavailable,
                               std::string("cannot open the graph window: ") + SDL_GetError());
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                     width_, height_);
    }
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width_ * height_ * 3));
    const auto& palette = pc_palette();
    std::size_t i = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb& c = palette[static_cast<std::size_t>(canvas.shown_colour(x, y))];
            rgb[i++] = c.r;
            rgb[i++] = c.g;
            rgb[i++] = c.b;
        }
    }
    SDL_UpdateTexture(texture_, nullptr, rgb.data(), width_ * 3);
    redraw();
}

void WindowDisplay::redraw() {
    if (renderer_ == nullptr)
        return;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

InputEvent WindowDisplay::read_event() {
    for (;;) {
        // Keys typed in the terminal count as well; this also keeps Ctrl+C and
        // the signals working while the window has the focus.
        if (auto typed = term_.read_event_nowait())
            return *typed;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 50) == 0)
            continue;
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            return keys::kEscape;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
            redraw();
        if (e.type == SDL_KEYDOWN) {
            if (const auto k = key_of(e.key)) {
                if (*k == keys::kCtrlC)
                    throw ProgramExit{};
                return *k;
            }
        }
        if (e.type == SDL_MOUSEBUTTONDOWN &&
            (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)) {
            MouseEvent m;
            m.row = e.button.y / cell_height_ + 1;
            m.col = e.button.x / 8 + 1;
            m.left = e.button.button == SDL_BUTTON_LEFT;
            m.right = !m.left;
            return m;
        }
    }
}

void WindowDisplay::close() {
    if (texture_ != nullptr)
        SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    width_ = height_ = 0;
}

}  // namespace yagi
