/*
 * Builds the printer text of a finished design in one LineWriter: the heading and credits, the
 * summary figures, the mounting note, then the table of spacings and lengths. Lines of stars open
 * the text, follow the mounting note and close the text. Every length is converted from
 * wavelengths at the design's own frequency. The helpers only append, so the order in which
 * print_out calls them is the order on paper.
 */
#include "dorvek/core/print_out.h"

#include "common/core/line_writer.h"
#include "common/core/number_text.h"
#include "dorvek/core/gain_boom.h"
#include "dorvek/core/report_lines.h"

namespace dorvek {

namespace {

using yagi::LineWriter;

// One star per column of the paper.
constexpr int kPaperWidth = 80;

void stars(LineWriter& w) {
    w.text(std::string(kPaperWidth, '*'));
}

void head(LineWriter& w) {
    w.end_line();
    stars(w);
    w.end_line().tab(30).text("DORVEK ANTENNA DESIGN").end_line().end_line();
    // Each credit line is indented ten columns; the third and fourth (i = 2 and 3) also get an
    // empty line after them.
    for (std::size_t i = 0; i < kCreditLines.size(); ++i) {
        w.tab(10).text(kCreditLines[i]).end_line();
        if (i >= 2) {
            w.end_line();
        }
    }
}

void summary(LineWriter& w, const Design& design) {
    const double f = design.inputs.frequency;
    const Placement& p = design.placement;
    // The reflector-to-last-director length in inches, reused for both the feet and the inch
    // figures of the boom line.
    const double used_in = in_inches(p.used_length, f);
    w.tab(10).text("CENTER FREQUENCY  = ").number(f).text(" MHz").end_line().end_line();
    // The placement's gain is in dBd; adding kDbiOverDbd prints it in dBi.
    w.tab(10).masked("GAIN              = ##.# dBi", p.gain_dbd + kDbiOverDbd);
    w.end_line().end_line();
    w.tab(10).text(kDriveImpedance).end_line().end_line();
    w.tab(10).text("BOOM LENGTH:").end_line();
    w.tab(13).text("REFLECTOR TO").end_line();
    w.tab(13).text(
        yagi::format_mask("LAST DIRECTOR  = ##.## FT  = ###.# IN. = ####.# CM",
                          {used_in / kInchesPerFoot, used_in, in_centimetres(p.used_length, f)}));
    w.end_line().end_line();
    // A boom diameter is a design input only when the elements pass through the boom, so a
    // boomless print-out leaves this line out.
    if (through_boom(design.inputs.mounting)) {
        const double db = design.inputs.boom_diameter;
        w.tab(10).text(yagi::format_mask("BOOM DIAMETER     = #.### IN. = #.## CM",
                                         {in_inches(db, f), in_centimetres(db, f)}));
        w.end_line().end_line();
    }
    // Only the parasitic diameter is an input; the driven element's line is fixed text.
    const double d = design.inputs.element_diameter;
    w.tab(10).text("ELEMENT DIAMETERS:").end_line();
    w.tab(13).text(kDrivenAnyDiameter).end_line();
    w.tab(13).text(yagi::format_mask("PARASITIC      = #.### IN. = #.## CM",
                                     {in_inches(d, f), in_centimetres(d, f)}));
    w.end_line().end_line();
}

void mounting_note(LineWriter& w, Mounting m) {
    switch (m) {
        case Mounting::ThroughBoomUninsulated:
            w.tab(10).text("Elements pass through and are NOT insulated from a metal boom");
            w.end_line();
            return;
        case Mounting::ThroughBoomInsulated:
            w.tab(10).text("Elements pass through and are insulated from a metal boom").end_line();
            return;
        case Mounting::Boomless:
            break;
    }
    w.tab(10).text("A non-metallic boom is used ---OR---").end_line();
    w.tab(10).text("elements are mounted on insulators above or below a metal boom").end_line();
    w.tab(10).text("with metal-to-metal spacing greater than the boom radius").end_line();
}

void table(LineWriter& w, const Design& design) {
    const double f = design.inputs.frequency;
    w.tab(14).text("CUMULATIVE").tab(67).text("ELEMENT").end_line();
    w.tab(15).text("SPACING").tab(67).text("LENGTH").end_line();
    w.tab(12).text("-------------").tab(63).text("--------------").end_line();
    w.tab(13).text("CM").tab(22).text("IN.").tab(64).text("CM").tab(74).text("IN.").end_line();
    w.end_line();
    w.tab(13).text("Ref").tab(22).text("Ref");
    // The reflector sits at position zero, so its spacing columns show "Ref" instead of a number.
    append_element(w, reflector_drawing(4), design.lengths.reflector, f, "###.###");
    w.end_line().tab(46).text("|").end_line();
    // The driven element lies kFirstSpacing from the reflector, the same constant the placement
    // starts from.
    w.tab(10).masked("###.##", in_centimetres(kFirstSpacing, f));
    w.tab(21).masked("##.###", in_inches(kFirstSpacing, f));
    append_element(w, driven_drawing(4), design.lengths.driven, f, "###.###");
    w.end_line();
    // Director positions are cumulative from the reflector, so each row shows the distance to the
    // reflector, not to the previous element.
    for (int i = 1; i <= design.directors(); ++i) {
        const double pos = design.placement.position(i);
        w.tab(46).text("|").end_line();
        w.tab(10).masked("###.##", in_centimetres(pos, f));
        w.tab(20).masked("###.###", in_inches(pos, f));
        append_element(w, director_drawing(i, 4), design.lengths.director_length(i), f, "###.###");
        w.end_line();
    }
}

}  // namespace

std::string print_out(const Design& design) {
    LineWriter w;
    head(w);
    summary(w, design);
    mounting_note(w, design.inputs.mounting);
    stars(w);
    w.end_line().end_line();
    table(w, design);
    w.end_line();
    stars(w);
    return w.str();
}

}  // namespace dorvek
