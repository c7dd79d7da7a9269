#pragma once
// MMANA antenna files (".maa"): a title line, "*", the frequency, then sections
// headed "*** Wires ***" (a count and one line "x1, y1, z1, x2, y2, z2,
// radius, segments" per wire, metres), "*** Source ***" (a count and one line
// "w<wire><b|c|e>, phase, volts" per source), "*** Load ***" and settings that
// a design does not carry. Lines end in CR LF.
#include <string>
#include <string_view>

#include "argelon/nec/wire_model.h"
#include "common/core/design_record.h"

namespace argelon {

// The wires, sources, loads and frequency of the file. Throws ImportError naming
// the line.
WireModel read_maa(std::string_view text);

// The design as an MMANA file at `frequency` MHz: element k is wire k, across the
// boom as in the NEC-2 deck (boom along X, elements along Y), segmented as the
// deck is; the source on the centre of the driven element. Throws NecDeckError
// for a design the deck refuses too.
std::string maa_text(const yagi::DesignRecord& design, double frequency, std::string_view title);

}  // namespace argelon
