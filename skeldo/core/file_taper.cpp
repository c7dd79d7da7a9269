#include "skeldo/core/file_taper.h"

#include "common/core/number_text.h"
#include "skeldo/core/element_results.h"
#include "skeldo/core/w2pv.h"

namespace skeldo {

double file_target(const TaperTable& t, int j) {
    return yagi::value(t.element(j).file.length) * t.units().total_to_half_metres;
}

double file_reference_radius(const TaperTable& t, int j) {
    return yagi::value(t.element(j).file.diameter) * t.units().diameter_to_metres / 2.0;
}

TipSearchResult taper_file_element(TaperTable& t, int j, double boom_diameter) {
    const double target = file_target(t, j);
    t.reference_radius = file_reference_radius(t, j);
    const TipSearchResult r = tip_search(t, j, target);
    store_equivalent(t, j, target);
    store_total_length(t, j, boom_diameter);
    return r;
}

}  // namespace skeldo
