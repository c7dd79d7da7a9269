// YO design files (".YAG") as SKELDO reads them; the input is the file.
//  - A bad file ends as a loading error (DesignFileError), or " Exceeds 16
//    elements " when it holds too many elements; nothing else escapes.
//  - What reads is a design SKELDO can hold: 1 to 16 elements, 13 sections at
//    most, finite lengths and radii, element 1 at position 0.
//  - A design that reads is written; when it can be, the file reads again, and
//    written once more gives the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"
#include "skeldo/core/messages.h"
#include "skeldo/core/yo_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using yagi::fuzz::check;
using yagi::fuzz::fail;

void check_design(const skeldo::SkeldoDesign& d) {
    const skeldo::TaperTable& t = d.table;
    check(t.n >= 1 && t.n <= skeldo::kMaxSkeldoElements,
          "a YO design read with a count out of range");
    check(t.units_code == 'I' || t.units_code == 'C',
          "a YO design read in units other than I or C");
    // The frequency is the number the file gives (a negative one included).
    check(std::isfinite(t.frequency), "a YO design read with a frequency that is not a number");
    for (int j = 1; j <= t.n; ++j) {
        const skeldo::TaperElement& e = t.element(j);
        check(e.section_count >= 0 && e.section_count <= skeldo::kMaxSections,
              "an element read with a section count out of range");
        for (const skeldo::Section& s : e.schedule()) {
            check(std::isfinite(s.length) && std::isfinite(s.radius),
                  "a section read with a length or radius that is not a number");
        }
    }
    check(yagi::value(t.element(1).position_text) == 0.0,
          "element 1 read at a position other than 0", t.element(1).position_text);
}

// A small negative position is written "-0.000", as masks write it, and reads
// back as 0: the same value.
std::string without_minus_zero(std::string text) {
    for (std::size_t at = text.find("-0.000"); at != std::string::npos;
         at = text.find("-0.000", at)) {
        text[at] = ' ';
    }
    return text;
}

// The file the design is saved as, or nothing when it cannot be saved.
bool saved_text(const skeldo::SkeldoDesign& d, std::string& out) {
    try {
        out = skeldo::format_yo_file(d.table, d.yo);
        return true;
    } catch (const yagi::DesignFileError&) {
        return false;
    } catch (const yagi::RunTimeError& e) {
        check(e.number() == yagi::kOverflow, "saving raised a run-time error other than overflow",
              e.what());
        return false;
    }
}

bool parse(const std::string& content, skeldo::SkeldoDesign& d) {
    try {
        d = skeldo::parse_yo_file(content);
        return true;
    } catch (const yagi::TooManyElementsError& e) {
        check(e.what() == skeldo::kExceedsElements, "SKELDO's element-count message differs",
              e.what());
    } catch (const yagi::DesignFileError&) {
    } catch (const std::exception& e) {
        fail("the YO reader let another error through", e.what());
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    skeldo::SkeldoDesign first;
    if (!parse(content, first)) {
        return 0;
    }
    check_design(first);
    std::string file;
    if (!saved_text(first, file)) {
        return 0;
    }
    skeldo::SkeldoDesign again;
    try {
        again = skeldo::parse_yo_file(file);
    } catch (const std::exception& e) {
        fail("a saved YO design does not read again", std::string(e.what()) + "\n" + file);
    }
    check_design(again);
    check(again.table.n == first.table.n && again.table.units_code == first.table.units_code,
          "a saved YO design reads again with another count or units", file);
    std::string second;
    check(saved_text(again, second) && without_minus_zero(second) == without_minus_zero(file),
          "saving a YO design twice differs", file + "\n----\n" + second);
    return 0;
}
