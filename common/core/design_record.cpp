#include "common/core/design_record.h"

#include <stdexcept>

#include "common/core/number_text.h"

namespace yagi {

namespace {

// Decimal factors are single-precision values widened to double (0.3048 is
// 0.30480000376701355); the fractions are exact.
const UnitSystem kUnits[] = {
    {'E', "Feet / Inches", "ft.", "in.", "0.875", 983.573, static_cast<double>(0.3048f),
     static_cast<double>(0.1524f), static_cast<double>(0.0127f)},
    {'M', "Meters / Cm.", "M", "Cm.", "2.2225", 299.793, 1.0, 1.0 / 2.0, 1.0 / 200.0},
    {'I', "Inches / Inches", "in.", "in.", "0.875", 11802.876, static_cast<double>(0.0254f),
     static_cast<double>(0.0127f), static_cast<double>(0.0127f)},
    {'C', "Cm. / Cm.", "Cm.", "Cm.", "2.2225", 29979.3, 1.0 / 100.0, 1.0 / 200.0, 1.0 / 200.0},
};

}  // namespace

const UnitSystem* find_units(std::string_view code) {
    if (code.size() != 1) {
        return nullptr;
    }
    for (const UnitSystem& u : kUnits) {
        if (u.code == code[0]) {
            return &u;
        }
    }
    return nullptr;
}

const UnitSystem& default_units() {
    return kUnits[0];
}

std::string padded_menu_text(const UnitSystem& u) {
    std::string s(u.menu_text);
    if (s.size() < 15) {
        s.append(15 - s.size(), ' ');
    }
    return s;
}

std::string& DesignRecord::text(int k, Column c) {
    ElementTexts& e = element(k);
    switch (c) {
        case Column::Length:
            return e.length;
        case Column::Position:
            return e.position;
        case Column::Diameter:
            return e.diameter;
    }
    throw std::logic_error("bad column");
}

const std::string& DesignRecord::text(int k, Column c) const {
    return const_cast<DesignRecord&>(*this).text(k, c);
}

void set_units(DesignRecord& design, std::string_view code) {
    design.units_code = std::string(code);
    if (const UnitSystem* u = find_units(code)) {
        design.units = u;
    }
}

void clear_element_table(DesignRecord& design) {
    for (ElementTexts& e : design.elements) {
        e = ElementTexts{};
    }
    design.file_name.clear();
    design.n = 0;
}

std::string element_name(int k, int n, double driven_position) {
    if (k == 1) {
        return (n == 2 && driven_position < 0) ? "Director" : "Reflector";
    }
    if (k == 2) {
        return "Driver";
    }
    return "Director #" + numtext(k - 2);
}

std::string element_name(const DesignRecord& design, int k) {
    const double driven = design.n >= 2 ? value(design.element(2).position) : 0.0;
    return element_name(k, design.n, driven);
}

std::string element_short_label(int k, int n, double driven_position) {
    if (k == 1) {
        return (n == 2 && driven_position < 0) ? "Dir" : "Ref";
    }
    return k == 2 ? "Drv" : "Dir";
}

EngineGeometry derive_engine_geometry(const DesignRecord& design) {
    EngineGeometry g;
    const UnitSystem& u = *design.units;
    g.n = design.n;
    g.wavelength_constant = u.wavelength_constant;
    for (int k = 1; k <= design.n && k <= kMaxElements; ++k) {
        const ElementTexts& e = design.element(k);
        const auto i = static_cast<std::size_t>(k);
        g.h[i] = value(e.length) * u.half_length_factor;
        g.y[i] = k == 1 ? 0.0 : value(e.position) * u.position_factor;
        g.a[i] = value(e.diameter) * u.radius_factor;
    }
    return g;
}

}  // namespace yagi
