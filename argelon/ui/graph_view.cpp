#include "argelon/ui/graph_view.h"

#include <utility>
#include <variant>

#include "platform/graphics/graph_text.h"
#include "platform/graphics/png_writer.h"
#include "platform/system/run_time_error.h"

namespace argelon {

namespace {

// The note: white (the foreground in the two-colour modes) on black.
constexpr int kNoteColour = 15;
constexpr int kNoteMargin = 8;
constexpr int kNoteHeight = 16;
constexpr int kNoteBottomGap = 4;

}  // namespace

GraphStamp graph_stamp(const yagi::Clock& clock) {
    return GraphStamp{clock.date_text(), clock.time_text()};
}

std::string graph_png_name(std::string_view design_file_name, std::string_view plot) {
    std::string design = name_without_extension(design_file_name);
    if (design.empty()) {
        design = "NONAME";
    }
    return design + "-" + std::string(plot) + ".PNG";
}

yagi::Canvas with_note(const yagi::Canvas& canvas, const yagi::TextFonts& fonts,
                       std::string_view note) {
    yagi::Canvas copy = canvas;
    const int width = 8 * static_cast<int>(note.size()) + 2 * kNoteMargin;
    const int x1 = (copy.width() - width) / 2;
    const int y2 = copy.height() - 1 - kNoteBottomGap;
    const int y1 = y2 - kNoteHeight + 1;
    copy.fill_box(x1, y1, x1 + width - 1, y2, 0);
    copy.box(x1, y1, x1 + width - 1, y2, kNoteColour);
    int x = x1 + kNoteMargin;
    yagi::graph_text(copy, fonts, note, x, y1 + (kNoteHeight - 8) / 2, kNoteColour);
    return copy;
}

GraphView::GraphView(yagi::Terminal& terminal, std::unique_ptr<yagi::GraphDisplay> display,
                     const yagi::TextFonts& fonts, int graphicsMode, std::string png_name)
    : term_(terminal),
      display_(std::move(display)),
      fonts_(fonts),
      canvas_(graphicsMode),
      screen_(canvas_, fonts_),
      png_name_(std::move(png_name)),
      help_trap_(terminal.help_trap()) {
    term_.set_help_trap(false);
    while (term_.read_event_nowait()) {
        // Keys typed while the picture was computed do not act on it.
    }
}

GraphView::~GraphView() {
    display_->close();
    term_.set_help_trap(help_trap_);
}

void GraphView::show() {
    note_.reset();
    display_->show(canvas_);
}

void GraphView::show_note(const std::string& note) {
    note_ = note;
    display_->show(with_note(canvas_, fonts_, note));
}

void GraphView::save_png() {
    try {
        yagi::write_png(canvas_, png_name_);
        show_note("SAVED AS " + png_name_);
    } catch (const yagi::PngError&) {
        term_.beep();
        show_note("CANNOT SAVE " + png_name_);
    } catch (const yagi::RunTimeError&) {
        // The disk refused the file (full, read-only, no permission).
        term_.beep();
        show_note("CANNOT SAVE " + png_name_);
    }
}

std::optional<yagi::Key> GraphView::read_key() {
    for (;;) {
        const yagi::InputEvent event = display_->read_event();
        if (const auto* key = std::get_if<yagi::Key>(&event)) {
            if (key->ch == U'P' || key->ch == U'p') {
                save_png();
                continue;
            }
            return *key;
        }
        if (const auto* mouse = std::get_if<yagi::MouseEvent>(&event)) {
            if (mouse->left) {
                return std::nullopt;
            }
            continue;
        }
        // The terminal changed its size: the picture is drawn again to fit.
        if (note_) {
            show_note(*note_);
        } else {
            display_->show(canvas_);
        }
    }
}

void GraphView::wait() {
    for (;;) {
        const std::optional<yagi::Key> key = read_key();
        if (!key || *key == yagi::keys::kEnter) {
            return;
        }
    }
}

}  // namespace argelon
