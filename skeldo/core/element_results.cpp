#include "skeldo/core/element_results.h"

#include "common/core/number_text.h"
#include "skeldo/core/mounting.h"

namespace skeldo {

std::vector<std::string> equivalent_lines(const TaperTable& t, int j) {
    const SkeldoUnits& u = t.units();
    const TaperElement& e = t.element(j);
    return {
        "Equivalent Cylindrical Diameter = " +
            yagi::format_mask("##.####", yagi::value(e.diameter_text)) + " " +
            std::string(u.diameter_label),
        "Equivalent Cylindrical Length End to End = " +
            yagi::format_mask("####.###", yagi::value(e.equivalent_length_text)) + " " +
            std::string(u.length_label) + " or " +
            yagi::format_mask("#.#####", e.length_wavelengths) + " W/L",
    };
}

void store_total_length(TaperTable& t, int j, double boom_diameter) {
    t.element(j).total_length_text = yagi::numtext(end_to_end_length(t, j, boom_diameter));
}

std::string total_length_line(const TaperTable& t, int j) {
    const TaperElement& e = t.element(j);
    std::string line = "Total Tapered Element Length End to End = " +
                       yagi::format_mask("####.###", yagi::value(e.total_length_text)) + " " +
                       std::string(t.units().length_label);
    if (e.through_boom) {
        line += " (Includes boom dia.)";
    }
    return line;
}

}  // namespace skeldo
