/*
 * Builds the text listing of one analysed design through a LineWriter, in a fixed order: heading,
 * element table, the normalized radiation resistance line, then the sweep table. A rule of 79
 * dashes closes each part, and a form feed ends the text. header_from_text checks and upper-cases
 * a typed header line, and write_report_file saves the finished text.
 */
#include "argelon/report/report.h"

#include <cmath>

#include "common/core/line_writer.h"
#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"

namespace argelon {

namespace {

// The only characters a typed header may hold; the space is not among them.
constexpr std::string_view kFileNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-(){}@#$%^&!_~";
constexpr int kFileColumn = 66;

void rule(yagi::LineWriter& w) {
    w.text(std::string(79, '-')).end_line();
}

// "D.###" with as many "#" before the point as fc has digits there.
std::string centre_mask(double fc) {
    // The mask's integer digits follow the centre frequency. Example: 144.2 gives floor(2.159) + 1
    // = 3 and "###.###"; 0.5 gives 0, and so ".###".
    const int digits = static_cast<int>(std::floor(std::log10(fc))) + 1;
    return std::string(static_cast<std::size_t>(digits > 0 ? digits : 0), '#') + ".###";
}

void write_heading(yagi::LineWriter& w, const yagi::DesignRecord& design,
                   const std::optional<std::string>& header, const ReportStamp& stamp) {
    rule(w);
    w.text("ARGELON 3.0 CALCULATION OF")
        .text(yagi::numtext(design.n))
        .text(" ELEMENT YAGI")
        .end_line();
    if (header) {
        w.text(*header).end_line();
    }
    w.text(stamp.date).end_line();
    w.text(stamp.time);
    if (!design.file_name.empty()) {
        // The padding after the time is 66 minus the name's length, and none for names of 66
        // characters or more.
        const int blanks = kFileColumn - static_cast<int>(design.file_name.size());
        w.text(std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' '))
            .text("FILE: ")
            .text(design.file_name);
    }
    w.end_line();
    rule(w);
}

void write_elements(yagi::LineWriter& w, const yagi::DesignRecord& design) {
    using yagi::value;
    const yagi::UnitSystem& units = *design.units;
    const std::string length_label(units.length_label);
    // Only a two-element design whose element 2 lies at a negative position is labelled with
    // element 1 as a director measured from.
    const bool parasite_in_front = design.n == 2 && value(design.element(2).position) < 0.0;
    w.text("ELEMENT:")
        .zone()
        .text("LENGTH (" + length_label + ")")
        .zone()
        .text(std::string("SPACING FROM ") + (parasite_in_front ? "DIR." : "REF.") + " (" +
              length_label + ")")
        .zone()
        .text("ELEMENT DIA. (" + std::string(units.diameter_label) + ")")
        .end_line();
    for (int k = 1; k <= design.n; ++k) {
        const yagi::ElementTexts& e = design.element(k);
        if (k == 1) {
            w.text(parasite_in_front ? "Director" : "Reflector:");
        } else if (k == 2) {
            w.text("Driven Ele.:");
        } else {
            // Directors are numbered from 1, so element 3 prints "Director #:" followed by 1.
            w.text("Director #:").number(k - 2);
        }
        w.tab(18).masked("####.####", value(e.length));
        if (k == 1) {
            // Element 1 prints 0 at column 45 instead of its position text.
            w.tab(45).number(0);
        } else {
            w.tab(38).masked("####.####", value(e.position));
        }
        w.tab(59).masked("###.#####", value(e.diameter)).end_line();
    }
    rule(w);
}

void write_sweep(yagi::LineWriter& w, const SweepTable& sweep, const ResultTable& results) {
    w.text("FREQ (mHz)")
        .tab(15)
        .text("GAIN (dBi)")
        .tab(30)
        .text("F/B (dB)")
        .tab(44)
        .text("IMPEDANCE (ohms)")
        .tab(67)
        .text("VSWR")
        .end_line();
    // Sweep steps and result rows share the same numbering, from 1 to sweep.n.
    for (int i = 1; i <= sweep.n; ++i) {
        const ResultRow& r = results.row(i);
        w.masked("###.###", sweep.row(i).frequency)
            .tab(15)
            .masked("###.##", r.gain_dbi)
            .tab(30)
            .masked("###.##", r.fb_db)
            .tab(44)
            .text(sweep.impedance_text(i))
            .tab(66)
            .masked("##.##", r.vswr)
            .end_line();
    }
    rule(w);
}

}  // namespace

std::string report_text(const yagi::DesignRecord& design, const SweepTable& sweep,
                        const ResultTable& results, const VswrSummary& vswr,
                        const std::optional<std::string>& header, const ReportStamp& stamp) {
    yagi::LineWriter w;
    write_heading(w, design, header, stamp);
    write_elements(w, design);
    w.text("Normalized Radiation Resistance at ")
        .masked(centre_mask(vswr.centre_frequency), vswr.centre_frequency)
        .text(" mHz is")
        .masked("####.##", vswr.normalized_radiation_resistance)
        .text(" Ohms")
        .end_line();
    rule(w);
    write_sweep(w, sweep, results);
    w.text("\f");
    return w.str();
}

std::optional<std::string> header_from_text(std::string_view typed) {
    // The length is checked before the characters. Any character outside the set rejects the whole
    // header, and only ASCII lowercase letters are upper-cased. An empty text returns an empty
    // header, which still prints an empty line.
    if (typed.size() > kMaxHeaderLength) {
        return std::nullopt;
    }
    std::string header;
    for (char c : typed) {
        if (kFileNameCharacters.find(c) == std::string_view::npos) {
            return std::nullopt;
        }
        header += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return header;
}

void write_report_file(const std::filesystem::path& path, std::string_view text) {
    yagi::write_file_atomically(path, text);
}

}  // namespace argelon
