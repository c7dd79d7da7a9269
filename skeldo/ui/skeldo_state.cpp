#include "skeldo/ui/skeldo_state.h"

namespace skeldo {

void SkeldoState::new_design() {
    for (TaperElement& e : table.elements) {
        TaperElement cleared;
        cleared.sections = e.sections;
        for (Section& s : cleared.sections) {
            s.length = 0.0;
        }
        e = std::move(cleared);
    }
    table.n = 0;
    table.units_code = 'E';
    yo = YoHeader{};
    boom_diameter = 0.0;
    mounting.reset();
    plate_algorithm = PlateAlgorithm::W2pv;
    current_name.clear();
    default_diameter = false;
    argelon_loaded = false;
    results = false;
}

void SkeldoState::choose_mounting(int item) {
    static constexpr Mounting kChoices[] = {Mounting::None, Mounting::Plate, Mounting::ThroughBoom};
    if (item < 1 || item > 3) {
        return;
    }
    mounting = kChoices[item - 1];
    mount_item = item;
    plate_diameter = 0.0;
    for (TaperElement& e : table.elements) {
        for (Section& s : e.sections) {
            s.radius = 0.0;
        }
    }
}

}  // namespace skeldo
