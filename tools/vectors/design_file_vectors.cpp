#include "tools/vectors/design_file_vectors.h"

#include <string>
#include <vector>

#include "common/core/design_file.h"
#include "common/core/design_record.h"
#include "dorvek/core/design_save.h"
#include "dorvek/core/design_state.h"
#include "dorvek/core/units.h"

namespace vectors {

namespace {

// The identification ARGELON writes; SKELDO and DORVEK write their own.
constexpr std::string_view kArgelonIdentification = "ARGELON 3.0";

struct RecordCase {
    std::string name;
    std::string units;
    std::vector<yagi::ElementTexts> elements;
};

const std::vector<RecordCase>& record_cases() {
    static const std::vector<RecordCase> cases = {
        {"3-element 20 m Yagi, feet and inches",
         "E",
         {{"35.6", "0", ".875"}, {"33.5", "8.5", ".875"}, {"31.6", "17", ".875"}}},
        {"5-element 6 m Yagi, metres and centimetres",
         "M",
         {{"2.95", "0", "1.6"},
          {"2.81", ".75", "1.6"},
          {"2.69", "1.35", "1.6"},
          {"2.67", "2.4", "1.6"},
          {"2.62", "3.6", "1.6"}}},
        {"2-element Yagi, centimetres, texts as typed",
         "C",
         {{"1055.125", "0", "2.54"}, {"1001.0000049", "304.8", "  2.54"}}},
        {"a length too wide for the file", "I", {{"1234567", "0", ".5"}, {"30", "10", ".5"}}},
    };
    return cases;
}

Json elements_json(const std::vector<yagi::ElementTexts>& elements) {
    Json out = Json::array();
    for (const yagi::ElementTexts& e : elements) {
        out.push_back({{"length", e.length}, {"position", e.position}, {"diameter", e.diameter}});
    }
    return out;
}

Json record_case(const RecordCase& c, const std::string& date) {
    yagi::DesignRecord record;
    yagi::set_units(record, c.units);
    record.n = static_cast<int>(c.elements.size());
    for (int k = 1; k <= record.n; ++k) {
        record.element(k) = c.elements.at(static_cast<std::size_t>(k - 1));
    }
    Json out = {{"name", c.name},
                {"units", c.units},
                {"identification", kArgelonIdentification},
                {"date", date},
                {"elements", elements_json(c.elements)}};
    try {
        out["expected"] = {{"text", yagi::format_design(record, kArgelonIdentification, date)}};
    } catch (const yagi::DesignFileError& e) {
        out["expected"] = {{"error", e.what()}};
    }
    return out;
}

// A DORVEK design saved as DORVEK saves it: 70 cm, a 300 cm boom, 0.6 cm elements.
Json dorvek_case(const std::string& date) {
    dorvek::DesignInputs in;
    in.frequency = 432;
    in.units = dorvek::Units::Centimetres;
    in.boom_length = dorvek::to_wavelengths(300, 432, dorvek::Units::Centimetres);
    in.element_diameter = dorvek::to_wavelengths(0.6, 432, dorvek::Units::Centimetres);
    const dorvek::Design d = dorvek::compute_design(in);
    return {{"name", "DORVEK: 432 MHz, 300 cm boom, 0.6 cm elements, boomless, in centimetres"},
            {"identification", dorvek::kFileIdentification},
            {"date", date},
            {"elements", elements_json(dorvek::save_table(d))},
            {"expected", {{"text", dorvek::design_file_text(d, date)}}}};
}

}  // namespace

Json design_file_vectors(const std::string& date) {
    Json cases = Json::array();
    for (const RecordCase& c : record_cases()) {
        cases.push_back(record_case(c, date));
    }
    cases.push_back(dorvek_case(date));
    return {{"about",
             "The design file (.INP) exactly as written: the element count, the units code, "
             "then for each element its length, position and diameter in the \"#####.#####\" "
             "mask (one value a line), the identification and the date (mm-dd-yyyy), every "
             "line ended by CR LF. The date is that of the clock, fixed here by "
             "SOURCE_DATE_EPOCH. A value too wide for the mask is refused with the error given."},
            {"cases", cases}};
}

}  // namespace vectors
