#pragma once
// The taper table: SKELDO's design in memory. Every element is a half element
// made of sections (telescoping tubes, plus a mounting-plate section), section 1
// next to the boom, lengths and radii in metres; beside them the texts that the
// design files hold and the results of the last conversion.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/design_record.h"
#include "skeldo/core/units.h"

namespace skeldo {

constexpr int kMaxSkeldoElements = 16;
constexpr int kMaxTubes = 12;
// 12 tubes and a plate section.
constexpr int kMaxSections = kMaxTubes + 1;

// Metres x MHz.
constexpr double kWavelengthConstant = 299.7929;
// Half of 0.875 in (2.2225 cm): the reference radius offered by default.
constexpr double kDefaultReferenceRadius = static_cast<double>(0.0111125f);

enum class Algorithm { Original, Modified };
// The W2PV constant K of the algorithm (18.7094 or 11.03, single precision).
double w2pv_constant(Algorithm a);
// "Original W2PV" or "Modified W2PV".
std::string_view method_name(Algorithm a);

// The kind of file the design came from or was last saved as.
enum class FileType { None, Inp, Yag };
// "", "INP" or "YAG".
std::string_view file_type_text(FileType t);

struct Section {
    double length = 0.0;  // metres, along the half element
    double radius = 0.0;  // metres
};

struct TaperElement {
    std::string name;
    yagi::ElementTexts file;             // length, position, diameter as a design file holds them
    std::string equivalent_length_text;  // equivalent total length, length unit
    std::string diameter_text;           // equivalent cylindrical diameter, diameter unit
    std::string position_text;           // position in the diameter unit
    int section_count = 0;
    std::array<Section, kMaxSections> sections{};  // section i at index i - 1
    bool through_boom = false;
    double length_wavelengths = 0.0;
    std::string total_length_text;  // physical end-to-end length, length unit

    // Section i, 1-based.
    Section& section(int i) { return sections.at(static_cast<std::size_t>(i - 1)); }
    const Section& section(int i) const { return sections.at(static_cast<std::size_t>(i - 1)); }
    std::span<Section> schedule() {
        return {sections.data(), static_cast<std::size_t>(section_count)};
    }
    std::span<const Section> schedule() const {
        return {sections.data(), static_cast<std::size_t>(section_count)};
    }
    // Sum of the section lengths.
    double physical_half_length() const;
};

struct TaperTable {
    double frequency = 0.0;   // MHz; 0 = none given
    double wavelength = 0.0;  // metres
    char units_code = 'I';
    int n = 0;
    double reference_radius = 0.0;  // metres
    Algorithm algorithm = Algorithm::Original;
    // Row 0 holds zeros and serves as the element before element 1.
    std::array<TaperElement, kMaxSkeldoElements + 1> elements{};

    TaperElement& element(int j) { return elements.at(static_cast<std::size_t>(j)); }
    const TaperElement& element(int j) const { return elements.at(static_cast<std::size_t>(j)); }
    const SkeldoUnits& units() const { return skeldo_units(units_code); }
};

// Sets the frequency and the wavelength 299.7929 / f. Throws yagi::RunTimeError
// for a frequency of 0.
void set_frequency(TaperTable& t, double frequency);

// Names elements 1..N as the design's size calls them.
void name_elements(TaperTable& t);

// What a YO file keeps besides the taper schedule: its header lines (the last
// one holds the frequency) and its element-count line.
struct YoHeader {
    std::vector<std::string> lines;
    std::string count_line;
};

// A design as a load leaves it.
struct SkeldoDesign {
    TaperTable table;
    YoHeader yo;
    FileType file_type = FileType::None;
    // Lines as a YO load shows them while it reads: header lines, the
    // element-count line and the data lines.
    std::vector<std::string> listing;
};

}  // namespace skeldo
