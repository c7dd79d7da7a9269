#include "skeldo/core/argelon_file.h"

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"
#include "platform/system/run_time_error.h"
#include "skeldo/core/band.h"
#include "skeldo/core/messages.h"
#include "skeldo/core/version.h"

namespace skeldo {

namespace {

constexpr yagi::ElementLimits kSkeldoLimits{1, kMaxSkeldoElements};

yagi::DesignRecord record_with_units(char code) {
    yagi::DesignRecord r;
    yagi::set_units(r, std::string(1, code));
    return r;
}

// One section per element holding half its length; positions in the diameter
// unit, rounded to 4 decimals.
void set_up_elements(TaperTable& t) {
    const SkeldoUnits& u = t.units();
    for (int j = 1; j <= t.n; ++j) {
        TaperElement& e = t.element(j);
        e.section_count = 1;
        e.section(1).length = yagi::value(e.file.length) * u.length_to_metres / 2.0;
        e.section(1).radius = yagi::value(e.file.diameter) * u.diameter_to_metres / 2.0;
        e.position_text = yagi::numtext(
            round_to_4_decimals(yagi::value(e.file.position) * u.position_to_diameter));
    }
}

SkeldoDesign design_from_texts(const yagi::DesignRecord& r) {
    SkeldoDesign d;
    d.file_type = FileType::Inp;
    TaperTable& t = d.table;
    t.units_code = r.units->code;
    t.n = r.n;
    for (int j = 1; j <= t.n; ++j) {
        t.element(j).file = r.element(j);
    }
    name_elements(t);
    const double guess = guess_frequency(t);
    if (guess > 0.0) {
        set_frequency(t, guess);
    }
    set_up_elements(t);
    return d;
}

// A number too large to hold (1E999) is a reading error like any other.
SkeldoDesign design_from_record(const yagi::DesignRecord& r) {
    try {
        return design_from_texts(r);
    } catch (const yagi::RunTimeError& e) {
        throw yagi::DesignFileError(std::string("a number in the file is out of range (") +
                                    e.what() + ")");
    }
}

}  // namespace

SkeldoDesign parse_argelon_file(const std::string& content, char previous_units) {
    try {
        return design_from_record(
            yagi::parse_design(content, kSkeldoLimits, record_with_units(previous_units)));
    } catch (const yagi::TooManyElementsError&) {
        throw yagi::TooManyElementsError(std::string(kExceedsElements));
    }
}

SkeldoDesign read_argelon_file(const std::filesystem::path& path, char previous_units) {
    try {
        return design_from_record(
            yagi::read_design(path, kSkeldoLimits, record_with_units(previous_units)));
    } catch (const yagi::TooManyElementsError&) {
        throw yagi::TooManyElementsError(std::string(kExceedsElements));
    }
}

bool has_equivalent_lengths(const TaperTable& t) {
    return t.n >= 1 && !t.element(1).equivalent_length_text.empty();
}

std::string format_argelon_file(const TaperTable& t, std::string_view date) {
    yagi::DesignRecord r = record_with_units(t.units_code);
    r.n = t.n;
    for (int j = 1; j <= t.n; ++j) {
        r.element(j) = t.element(j).file;
    }
    return yagi::format_design(r, kFileIdentification, date);
}

void write_argelon_file(const TaperTable& t, const std::filesystem::path& path,
                        std::string_view date) {
    yagi::write_file_atomically(path, format_argelon_file(t, date));
}

}  // namespace skeldo
