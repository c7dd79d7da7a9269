// Design files (".INP") as ARGELON and SKELDO read them. The first byte picks the
// reader and the units in force before the load; the rest is the file.
//  - A bad file ends as a loading error (DesignFileError), in SKELDO's words
//    " Exceeds 16 elements " when it holds too many elements; nothing else escapes.
//  - The caller's design is the same after the read, whatever happened.
//  - A design that reads is written back, and that file reads again to the same
//    record: the same values to 5 decimals and, written once more, the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/messages.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using yagi::fuzz::check;
using yagi::fuzz::fail;

constexpr char kUnitCodes[] = {'E', 'M', 'I', 'C'};
constexpr std::string_view kDate = "01-02-2003";

bool same_record(const yagi::DesignRecord& a, const yagi::DesignRecord& b) {
    if (a.n != b.n || a.units_code != b.units_code || a.units != b.units ||
        a.file_name != b.file_name) {
        return false;
    }
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        const yagi::ElementTexts& x = a.elements[i];
        const yagi::ElementTexts& y = b.elements[i];
        if (x.length != y.length || x.position != y.position || x.diameter != y.diameter) {
            return false;
        }
    }
    return true;
}

// The file a design is saved as, or nothing when it cannot be saved: a value too
// wide for the file's mask, or a text whose number overflows.
bool saved_text(const yagi::DesignRecord& d, std::string& out) {
    try {
        out = yagi::format_design(d, "ARGELON 3.0", kDate);
        return true;
    } catch (const yagi::DesignFileError&) {
        return false;
    } catch (const yagi::RunTimeError& e) {
        check(e.number() == yagi::kOverflow, "saving raised a run-time error other than overflow",
              e.what());
        return false;
    }
}

void check_round_trip(const yagi::DesignRecord& first, const yagi::DesignRecord& previous) {
    std::string file;
    if (!saved_text(first, file)) {
        return;
    }
    yagi::DesignRecord again;
    try {
        again = yagi::parse_design(file, yagi::kArgelonLimits, previous);
    } catch (const std::exception& e) {
        fail("a saved design does not read again", e.what());
    }
    // An unknown units code keeps the units in force before the read, which the
    // file does not hold.
    const bool same_units =
        yagi::find_units(first.units_code) == nullptr || again.units == first.units;
    check(again.n == first.n && again.units_code == first.units_code && same_units,
          "a saved design reads again with another count or units", file);
    for (int k = 1; k <= first.n; ++k) {
        for (yagi::Column c :
             {yagi::Column::Length, yagi::Column::Position, yagi::Column::Diameter}) {
            const double written =
                (c == yagi::Column::Position && k == 1) ? 0.0 : yagi::value(first.text(k, c));
            const std::string expected = yagi::format_mask("#####.#####", written);
            check(yagi::format_mask("#####.#####", yagi::value(again.text(k, c))) == expected,
                  "a saved value reads again as another value", file);
        }
    }
    std::string second;
    check(saved_text(again, second) && second == file, "saving a design twice differs", file);
}

void read_as_argelon(const std::string& content, const yagi::DesignRecord& previous) {
    const yagi::DesignRecord before = previous;
    yagi::DesignRecord read;
    bool ok = false;
    try {
        read = yagi::parse_design(content, yagi::kArgelonLimits, previous);
        ok = true;
    } catch (const yagi::DesignFileError&) {
    } catch (const std::exception& e) {
        fail("ARGELON's reader let another error through", e.what());
    }
    check(same_record(before, previous), "a read changed the caller's design");
    if (!ok) {
        return;
    }
    check(read.n >= 2 && read.n <= yagi::kMaxElements, "a design read with a count out of range");
    check(read.units != nullptr, "a design read without units");
    check_round_trip(read, previous);
}

void read_as_skeldo(const std::string& content, char units) {
    try {
        const skeldo::SkeldoDesign d = skeldo::parse_argelon_file(content, units);
        check(d.table.n >= 1 && d.table.n <= skeldo::kMaxSkeldoElements,
              "SKELDO read a design with a count out of range");
    } catch (const yagi::TooManyElementsError& e) {
        check(e.what() == skeldo::kExceedsElements, "SKELDO's element-count message differs",
              e.what());
    } catch (const yagi::DesignFileError&) {
    } catch (const std::exception& e) {
        fail("SKELDO's design-file reader let another error through", e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    yagi::fuzz::Bytes in(data, size);
    const std::uint8_t choice = in.byte();
    const char units = kUnitCodes[(choice >> 1) & 3];
    const std::string content = in.rest();
    if ((choice & 1) == 0) {
        yagi::DesignRecord previous;
        yagi::set_units(previous, std::string(1, units));
        previous.n = 2;
        previous.element(1) = {"36", "0", ".875"};
        previous.element(2) = {"34", "8", ".875"};
        previous.file_name = "OLD.INP";
        read_as_argelon(content, previous);
    } else {
        read_as_skeldo(content, units);
    }
    return 0;
}
