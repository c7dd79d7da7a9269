#include "skeldo/core/batch_conversion.h"

#include "common/core/line_writer.h"
#include "common/core/number_text.h"
#include "skeldo/core/w2pv.h"

namespace skeldo {

void convert_batch(TaperTable& t) {
    name_elements(t);
    for (int j = 1; j <= t.n; ++j) {
        TaperElement& e = t.element(j);
        const double half =
            e.section_count == 1
                ? diameter_rescale(e.section(1), t.frequency, t.wavelength, t.reference_radius)
                : w2pv_equivalent(t, j);
        store_equivalent(t, j, half);
        e.file = {e.equivalent_length_text, e.position_text, e.diameter_text};
    }
}

std::vector<std::string> batch_table_lines(const TaperTable& t) {
    const SkeldoUnits& u = t.units();
    const std::string length_label(u.length_label);
    std::vector<std::string> lines;
    lines.push_back("Cylindrical Equivalent Elements: (" + std::string(method_name(t.algorithm)) +
                    " Method" + ")");
    lines.push_back("Element " + std::string(10, ' ') + "Length (" + length_label + ")" +
                    std::string(12, ' ') + "Spacing (" + length_label + ")" + std::string(13, ' ') +
                    "Dia. (" + std::string(u.diameter_label) + ")");
    for (int j = 1; j <= t.n; ++j) {
        const TaperElement& e = t.element(j);
        yagi::LineWriter row;
        row.text(e.name)
            .tab(20)
            .masked("####.#####", yagi::value(e.file.length))
            .tab(45)
            .masked("####.#####", yagi::value(e.file.position))
            .tab(70)
            .masked("##.#####", yagi::value(e.file.diameter));
        lines.push_back(row.str());
    }
    return lines;
}

}  // namespace skeldo
