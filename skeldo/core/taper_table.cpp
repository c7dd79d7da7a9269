#include "skeldo/core/taper_table.h"

#include "common/core/checked_math.h"

namespace skeldo {

double w2pv_constant(Algorithm a) {
    return a == Algorithm::Original ? static_cast<double>(18.7094f) : static_cast<double>(11.03f);
}

std::string_view method_name(Algorithm a) {
    return a == Algorithm::Original ? "Original W2PV" : "Modified W2PV";
}

std::string_view file_type_text(FileType t) {
    switch (t) {
        case FileType::Inp:
            return "INP";
        case FileType::Yag:
            return "YAG";
        case FileType::None:
            break;
    }
    return "";
}

double TaperElement::physical_half_length() const {
    double h = 0.0;
    for (const Section& s : schedule()) {
        h += s.length;
    }
    return h;
}

void set_frequency(TaperTable& t, double frequency) {
    t.wavelength = yagi::checked_divide(kWavelengthConstant, frequency);
    t.frequency = frequency;
}

void name_elements(TaperTable& t) {
    for (int j = 1; j <= t.n; ++j) {
        t.element(j).name = skeldo_element_name(j, t.n);
    }
}

}  // namespace skeldo
