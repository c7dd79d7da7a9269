// Options / "Scale Design": the design moved to another frequency and diameter.
#include "argelon/design/scaling.h"
#include "argelon/ui/program.h"
#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/status_line.h"

namespace argelon {

void ArgelonProgram::scale_design() {
    st_.help_context = Help::Scaling;
    ScaleRequest request;
    const std::string diameter_unit(st_.design.units->diameter_label);
    int question = 1;
    while (question <= 3) {
        if (question == 1) {
            const double last = st_.band.frequency;
            const std::string def = last != 0.0 ? yagi::numtext(last) : std::string();
            const yagi::FieldResult a =
                prompt_box("Current Frequency (mHz) ", 8, yagi::kNumberChars, def);
            if (a.escaped()) {
                return;
            }
            request.current_frequency = a.end == yagi::FieldEnd::Enter ? last : yagi::value(a.text);
            if (request.current_frequency > 0) {
                question = 2;
            }
        } else if (question == 2) {
            const yagi::FieldResult a =
                prompt_box("New Frequency (mHz) ", 8, yagi::kNumberChars, "");
            request.new_frequency = a.typed() ? yagi::value(a.text) : 0.0;
            question = request.new_frequency > 0 ? 3 : 1;
        } else {
            const yagi::FieldResult a =
                prompt_box("New Diameter (" + diameter_unit + ")", 8, yagi::kNumberChars, "");
            request.new_diameter = a.typed() ? yagi::value(a.text) : 0.0;
            question = request.new_diameter > 0 ? 4 : 2;
        }
    }
    const int answer = tk_.alert_box(yagi::AlertStyle::Centred, "Scale Spacings ?", 12, 18, 14, 63,
                                     "YES", "NO", "CANCEL");
    if (answer == 1 || answer == 2) {
        request.scale_positions = answer == 1;
        st_.design_changed();
        argelon::scale_design(st_.design, st_.design.units->wavelength_constant, request);
        st_.band.frequency = 0.0;
        st_.band.low = st_.band.centre = st_.band.high = 0.0;
    }
    edit_dimensions();
}

}  // namespace argelon
