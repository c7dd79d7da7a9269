#include "dorvek/core/report_screens.h"

#include "common/core/line_writer.h"
#include "common/core/number_text.h"
#include "dorvek/core/gain_boom.h"
#include "dorvek/core/report_lines.h"

namespace dorvek {

namespace {

using yagi::LineWriter;

std::string line(const LineWriter& w) {
    return w.str();
}

void add_mounting_note(std::vector<std::string>& lines, Mounting m) {
    switch (m) {
        case Mounting::ThroughBoomUninsulated:
            lines.push_back(line(LineWriter().tab(10).text(
                "Elements pass through and are NOT insulated from a metal boom")));
            return;
        case Mounting::ThroughBoomInsulated:
            lines.push_back(line(LineWriter().tab(10).text(
                "Elements pass through and are insulated from a metal boom")));
            return;
        case Mounting::Boomless:
            break;
    }
    lines.push_back(line(LineWriter().tab(27).text("A non-metallic boom is used")));
    lines.push_back(line(LineWriter().tab(36).text("---OR---")));
    lines.push_back(line(LineWriter().tab(10).text(
        "Elements are mounted on insulators above or below a metal boom")));
    lines.push_back(line(
        LineWriter().tab(10).text("with metal-to-metal spacing greater than the boom radius.")));
}

// A table row: the cumulative spacing in centimetres and inches, the drawing.
std::string spacing_row(double spacing, double frequency, const std::string& drawing,
                        double length) {
    LineWriter w;
    w.tab(8).masked("####.##", in_centimetres(spacing, frequency));
    w.tab(19).masked("####.##", in_inches(spacing, frequency));
    append_element(w, drawing, length, frequency, "####.##");
    return w.str();
}

}  // namespace

std::vector<std::string> summary_lines(const Design& design) {
    const double f = design.inputs.frequency;
    const Placement& p = design.placement;
    const double used_in = in_inches(p.used_length, f);
    std::vector<std::string> lines;
    lines.push_back(line(LineWriter().tab(10).text("CENTER FREQUENCY  = ").number(f).text(" MHz")));
    lines.push_back(line(
        LineWriter().tab(10).masked("GAIN              = ##.# dBi", p.gain_dbd + kDbiOverDbd)));
    lines.push_back(line(LineWriter().tab(10).text(kDriveImpedance)));
    lines.push_back(line(LineWriter().tab(10).text("BOOM LENGTH:")));
    lines.push_back(line(LineWriter().tab(13).text("REFLECTOR TO")));
    lines.push_back(line(LineWriter().tab(13).text(
        yagi::format_mask("LAST DIRECTOR  = ###.## FT  = ####.# IN. = ####.# CM",
                          {used_in / kInchesPerFoot, used_in, in_centimetres(p.used_length, f)}))));
    if (through_boom(design.inputs.mounting)) {
        const double db = design.inputs.boom_diameter;
        lines.push_back(line(LineWriter().tab(10).text(
            yagi::format_mask("BOOM DIAMETER     = ##.### IN. = ###.## CM",
                              {in_inches(db, f), in_centimetres(db, f)}))));
        lines.emplace_back();
    }
    lines.push_back(line(LineWriter()
                             .tab(10)
                             .text("TOTAL NUMBER OF ELEMENTS = ")
                             .masked("###", design.element_count())));
    lines.push_back(line(LineWriter().tab(10).text("ELEMENT DIAMETERS:")));
    lines.push_back(line(LineWriter().tab(13).text(kDrivenAnyDiameter)));
    const double d = design.inputs.element_diameter;
    lines.push_back(line(LineWriter().tab(13).text(yagi::format_mask(
        "PARASITIC      = #.### IN. = #.## CM", {in_inches(d, f), in_centimetres(d, f)}))));
    lines.emplace_back();
    add_mounting_note(lines, design.inputs.mounting);
    return lines;
}

ElementTableScreen element_table(const Design& design) {
    const double f = design.inputs.frequency;
    ElementTableScreen t;
    t.heading = {
        line(LineWriter().tab(14).text("CUMULATIVE").tab(67).text("ELEMENT")),
        line(LineWriter().tab(15).text("SPACING").tab(67).text("LENGTH")),
        line(LineWriter().tab(12).text("-------------").tab(63).text("--------------")),
        line(LineWriter().tab(12).text("CM").tab(22).text("IN.").tab(64).text("CM").tab(74).text(
            "IN.")),
    };
    LineWriter reflector;
    reflector.tab(11).text("Ref").tab(22).text("Ref");
    append_element(reflector, reflector_drawing(3), design.lengths.reflector, f, "####.##");
    t.pages.push_back(
        {reflector.str(), spacing_row(kFirstSpacing, f, driven_drawing(4), design.lengths.driven)});
    for (int i = 1; i <= design.directors(); ++i) {
        t.pages.back().push_back(spacing_row(design.placement.position(i), f,
                                             director_drawing(i, 2),
                                             design.lengths.director_length(i)));
        if ((i + 2) % kTablePageLines == 0) {
            t.pages.emplace_back();
        }
    }
    return t;
}

}  // namespace dorvek
