#include "dorvek/core/report_lines.h"

#include "common/core/number_text.h"
#include "dorvek/core/units.h"

namespace dorvek {

namespace {
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}
}  // namespace

std::string reflector_drawing(int trailing) {
    return "REFL ----------|----------   ####.##" + blanks(trailing);
}

std::string driven_drawing(int trailing) {
    return "D.E.  =========|=========    ####.##" + blanks(trailing);
}

std::string director_drawing(int i, int trailing) {
    const std::string gap = i <= 9 ? "    " : "   ";
    return "D" + yagi::numtext(i) + gap + "--------|--------     ####.##" + blanks(trailing);
}

void append_element(yagi::LineWriter& w, const std::string& drawing, double length,
                    double frequency, std::string_view inch_mask) {
    w.tab(31).masked(drawing, in_centimetres(length, frequency));
    w.tab(71).masked(inch_mask, in_inches(length, frequency));
}

}  // namespace dorvek
