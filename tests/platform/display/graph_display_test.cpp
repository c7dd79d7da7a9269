// Choosing the backend, and the braille and sixel displays on the in-memory
// terminal: what they show, the keys they read and the text screen given back.
#include "platform/display/graph_display.h"

#include <gtest/gtest.h>

#include "platform/display/braille_display.h"
#include "platform/display/sixel.h"
#include "platform/display/sixel_display.h"
#include "platform/terminal/virtual_terminal.h"

namespace yagi {
namespace {

TEST(GraphDisplay, TheBackendIsNamedOrFollowsWhatTheTerminalCanDo) {
    struct Case {
        const char* requested;
        bool sixel;
        bool desktop;
        DisplayBackend expected;
    };
    const Case cases[] = {
        {"", true, true, DisplayBackend::Sixel},
        {"", false, true, DisplayBackend::Window},
        {"", false, false, DisplayBackend::Braille},
        {"braille", true, true, DisplayBackend::Braille},
        {"window", false, false, DisplayBackend::Window},
        {"sixel", false, false, DisplayBackend::Sixel},
        {"pixels", false, true, DisplayBackend::Window},  // an unknown name is no choice
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose_backend(c.requested, c.sixel, c.desktop), c.expected)
            << "\"" << c.requested << "\" sixel " << c.sixel << " desktop " << c.desktop;
    }
    EXPECT_EQ(backend_name(DisplayBackend::Window), "window");
    EXPECT_EQ(backend_named("sixel"), DisplayBackend::Sixel);
}

TEST(GraphDisplay, BrailleCoversTheScreenAndGivesTheTextScreenBack) {
    VirtualTerminal vt;
    vt.screen().put(12, 30, "menu text", 15, 1);
    vt.screen().put(25, 2, "status", 0, 15);
    const Screen before = vt.screen();
    Canvas canvas(12);
    canvas.fill_box(0, 0, 7, 19, 14);  // the top left cell: every dot, yellow
    auto display = open_graph_display(DisplayBackend::Braille, vt);
    display->show(canvas);
    EXPECT_EQ(vt.screen().at(1, 1), (Cell{U'\u28FF', 14, 0}));
    EXPECT_EQ(vt.screen().at(12, 30), (Cell{U' ', 0, 0}));
    EXPECT_EQ(vt.screen().row_text(25), before.row_text(25));  // the status row stays
    vt.script("p{Enter}");
    EXPECT_EQ(std::get<Key>(display->read_event()), (Key{U'p', 0}));
    EXPECT_EQ(std::get<Key>(display->read_event()), keys::kEnter);
    display->close();
    EXPECT_EQ(vt.screen().row_text(12), before.row_text(12));
    EXPECT_EQ(vt.screen().at(12, 30), before.at(12, 30));
}

TEST(GraphDisplay, SixelWritesThePictureAndClearsItAtTheEnd) {
    VirtualTerminal vt;
    Canvas canvas(9);
    canvas.line(0, 0, 100, 100, 12);
    auto display = open_graph_display(DisplayBackend::Sixel, vt);
    display->show(canvas);
    EXPECT_EQ(vt.raw_output(), "\033[H\033[2J\033[H" + encode_sixel(canvas));
    const int presents = vt.present_count();
    display->close();
    EXPECT_EQ(vt.raw_output().substr(vt.raw_output().size() - 7), "\033[H\033[2J");
    EXPECT_GT(vt.present_count(), presents);  // the text screen is drawn again
}

TEST(GraphDisplay, SixelReadsKeysWithoutDrawingTheTextGridOverThePicture) {
    VirtualTerminal vt;
    auto display = open_graph_display(DisplayBackend::Sixel, vt);
    display->show(Canvas(12));
    const int presents = vt.present_count();
    vt.script("x{Ctrl+C}");
    EXPECT_EQ(std::get<Key>(display->read_event()), (Key{U'x', 0}));
    EXPECT_EQ(vt.present_count(), presents);
    EXPECT_THROW(display->read_event(), ProgramExit);
}

TEST(GraphDisplay, CtrlCEndsTheProgramFromAGraphScreen) {
    VirtualTerminal vt;
    auto display = open_graph_display(DisplayBackend::Braille, vt);
    display->show(Canvas(12));
    vt.script("{Ctrl+C}");
    EXPECT_THROW(display->read_event(), ProgramExit);
}

}  // namespace
}  // namespace yagi
