#pragma once
// One graph screen on the display: the picture shown, the graph screen's keys
// read, P saving the picture as a PNG in the current directory (beside the
// design) and naming it on the screen, and the text screen back when the graph
// screen ends. F1 does nothing while the graph screen is up.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "argelon/graphics/graph_screen.h"
#include "platform/display/graph_display.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text_fonts.h"
#include "platform/system/clock.h"
#include "platform/terminal/terminal.h"

namespace argelon {

// The names the plots give their PNG pictures: "<DESIGN>-<PLOT>.PNG".
namespace plot_names {
inline constexpr std::string_view kPolar = "POLAR";
inline constexpr std::string_view kLinear = "LINEAR";
inline constexpr std::string_view kThreeD = "3D";
inline constexpr std::string_view kSmith = "SMITH";
inline constexpr std::string_view kSmithNormalized = "SMITH-NORMALIZED";
inline constexpr std::string_view kGraph = "GRAPH";
inline constexpr std::string_view kAntenna = "ANTENNA";
}  // namespace plot_names

// The date and time a graph screen shows.
GraphStamp graph_stamp(const yagi::Clock& clock);

// The picture's file name: the design's file name less its extension, "-", the
// plot's name and ".PNG"; "NONAME" stands for a design without a file name.
std::string graph_png_name(std::string_view design_file_name, std::string_view plot);

// A copy of the canvas with a one-line note in a framed black box across the foot
// of the picture, in the 8-row font.
yagi::Canvas with_note(const yagi::Canvas& canvas, const yagi::TextFonts& fonts,
                       std::string_view note);

class GraphView {
  public:
    // Switches the F1 trap off and drops keys typed before the graph screen
    // opened. The canvas is cleared, in the size of the graphics mode.
    GraphView(yagi::Terminal& terminal, std::unique_ptr<yagi::GraphDisplay> display,
              const yagi::TextFonts& fonts, int graphicsMode, std::string png_name);
    // The display is closed (a window goes, the text screen comes back) and the
    // F1 trap is as it was, also when a run-time error ends the plot.
    ~GraphView();
    GraphView(const GraphView&) = delete;
    GraphView& operator=(const GraphView&) = delete;

    GraphScreen& screen() { return screen_; }
    const yagi::Canvas& canvas() const { return canvas_; }

    // Shows the canvas as it now stands.
    void show();
    // The next key typed on the graph screen; nothing when the left mouse button
    // went down. P (either case) is taken here: it saves the picture.
    std::optional<yagi::Key> read_key();
    // `graph-wait`: until Enter or the left mouse button; other keys are ignored.
    void wait();

  private:
    void save_png();
    void show_note(const std::string& note);

    yagi::Terminal& term_;
    std::unique_ptr<yagi::GraphDisplay> display_;
    const yagi::TextFonts& fonts_;
    yagi::Canvas canvas_;
    GraphScreen screen_;
    std::string png_name_;
    std::optional<std::string> note_;  // shown over the picture until it changes
    bool help_trap_;
};

}  // namespace argelon
