#include "dorvek/core/design_save.h"

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "dorvek/core/element_lengths.h"

namespace dorvek {

namespace {

std::string units_text(double wavelengths, const Design& design) {
    return yagi::numtext(
        from_wavelengths(wavelengths, design.inputs.frequency, design.inputs.units));
}

}  // namespace

std::vector<yagi::ElementTexts> save_table(const Design& design) {
    if (!can_save(design)) {
        throw yagi::DesignFileError(std::string(kNotSavable));
    }
    const std::string diameter = units_text(design.inputs.element_diameter, design);
    std::vector<yagi::ElementTexts> rows;
    rows.reserve(static_cast<std::size_t>(design.element_count()));
    rows.push_back({units_text(design.lengths.reflector, design), yagi::numtext(0), diameter});
    rows.push_back(
        {units_text(design.lengths.driven, design), units_text(kFirstSpacing, design), diameter});
    for (int i = 1; i <= design.directors(); ++i) {
        rows.push_back({units_text(design.lengths.director_length(i), design),
                        units_text(design.placement.position(i), design), diameter});
    }
    return rows;
}

std::string design_file_text(const Design& design, std::string_view date) {
    const std::vector<yagi::ElementTexts> rows = save_table(design);
    return yagi::format_design_rows(rows, std::string(1, units_code(design.inputs.units)),
                                    kFileIdentification, date);
}

void save_design(const Design& design, const std::filesystem::path& path, std::string_view date) {
    const std::vector<yagi::ElementTexts> rows = save_table(design);
    yagi::write_design_rows(rows, std::string(1, units_code(design.inputs.units)), path,
                            kFileIdentification, date);
}

std::optional<std::string> element_limit_notice(const Design& design) {
    if (design.element_count() <= yagi::kMaxElements) {
        return std::nullopt;
    }
    return "The design has " + std::to_string(design.element_count()) +
           " elements; ARGELON analyses at most " + std::to_string(yagi::kMaxElements) + ".";
}

}  // namespace dorvek
