#pragma once
// Reading a NEC-2 input deck into its wires: GW wires, with the copies and
// moves of GX (reflection), GM (rotation, translation) and GS (scaling) cards;
// the sources of EX cards, the loads of LD cards and the frequency of the FR
// card. Cards that describe no wire of a design (output requests, ground) are
// read past with a note; geometry other than straight wires (arcs, helices,
// patches, tapered wires), transmission lines and symbolic decks are refused.
#include <string_view>

#include "argelon/nec/wire_model.h"

namespace argelon {

// Throws ImportError naming the card and its line.
WireModel read_nec_deck(std::string_view text);

}  // namespace argelon
