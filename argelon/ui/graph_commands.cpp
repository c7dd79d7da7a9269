// The Graphics menu's sweep pictures and the antenna drawing, and what every
// graph screen of the program shares: the fonts, the display, the pause.
#include <utility>

#include "argelon/engine/band_setup.h"
#include "argelon/graphics/antenna_drawing.h"
#include "argelon/graphics/results_graph.h"
#include "argelon/graphics/smith_chart.h"
#include "argelon/ui/graph_view.h"
#include "argelon/ui/program.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

// The longest message the one-line message box shows whole.
constexpr std::size_t kMessageWidth = 70;

std::string fit_message(std::string message) {
    if (message.size() > kMessageWidth) {
        message = message.substr(0, kMessageWidth - 3) + "...";
    }
    return message;
}

}  // namespace

bool ArgelonProgram::graphics_ready() {
    if (!st_.has_design() || !st_.display.graphics_available) {
        return false;
    }
    if (!fonts_) {
        try {
            fonts_ = std::make_unique<yagi::TextFonts>(yagi::load_text_fonts());
        } catch (const yagi::FontError& e) {
            yagi::error_beep(tk_);
            yagi::error_alert(tk_, fit_message(e.what()));
            return false;
        }
    }
    return true;
}

void ArgelonProgram::graph_pause() {
    tk_.color(0, 0);
    tk_.cls();
    yagi::Terminal& term = tk_.terminal();
    term.present();
    term.clock().wait(0.75);
}

std::unique_ptr<GraphView> ArgelonProgram::open_graph(std::string_view plot) {
    yagi::Terminal& term = tk_.terminal();
    std::unique_ptr<yagi::GraphDisplay> display;
    if (graph_display_) {
        display = graph_display_();
    } else {
        if (!backend_) {
            backend_ = yagi::backend_for(term);
        }
        display = yagi::open_graph_display(*backend_, term);
    }
    return std::make_unique<GraphView>(term, std::move(display), *fonts_, st_.display.graphicsMode,
                                       graph_png_name(st_.design.file_name, plot));
}

void ArgelonProgram::smith_chart(bool normalized) {
    if (!st_.swept || !graphics_ready()) {
        return;
    }
    st_.help_context = Help::Impedance;
    SmithChartInput input;
    input.sweep = st_.sweep;
    input.centre_index = st_.vswr.centre_index;
    input.normalized_radiation_resistance = st_.vswr.normalized_radiation_resistance;
    input.kind = normalized ? SmithKind::Normalized : SmithKind::Plain;
    input.file_name = st_.design.file_name;
    const std::unique_ptr<GraphView> view =
        open_graph(normalized ? plot_names::kSmithNormalized : plot_names::kSmith);
    SmithChartState state =
        draw_smith_chart(view->screen(), input, graph_stamp(tk_.terminal().clock()));
    view->show();
    for (;;) {
        const std::optional<yagi::Key> key = view->read_key();
        if (!key || *key == yagi::keys::kEnter) {
            return;
        }
        if (*key == yagi::keys::kDown) {
            smith_chart_key(view->screen(), input, state, SmithKey::Down);
        } else if (*key == yagi::keys::kUp) {
            smith_chart_key(view->screen(), input, state, SmithKey::Up);
        } else if (key->ch == U'C' || key->ch == U'c') {
            smith_chart_key(view->screen(), input, state, SmithKey::ToggleCircle);
        } else {
            continue;
        }
        view->show();
    }
}

void ArgelonProgram::graph_of_results() {
    if (!st_.full_sweep || !graphics_ready()) {
        return;
    }
    const std::unique_ptr<GraphView> view = open_graph(plot_names::kGraph);
    draw_results_graph(view->screen(), st_.results, st_.design.file_name);
    view->show();
    view->wait();
}

void ArgelonProgram::display_antenna() {
    if (!graphics_ready()) {
        return;
    }
    set_up_band(st_.geometry, st_.band);
    AntennaDrawingInput input;
    input.geometry = st_.geometry;
    input.units_code = st_.design.units_code;
    input.file_name = st_.design.file_name;
    input.band_centre = st_.band.centre;
    input.frequency = st_.band.frequency;
    const std::unique_ptr<GraphView> view = open_graph(plot_names::kAntenna);
    draw_antenna(view->screen(), input);
    view->show();
    view->wait();
}

}  // namespace argelon
