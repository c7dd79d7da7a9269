#pragma once
// Recognising a Yagi in another program's wires: straight parallel elements,
// each one wire or several collinear wires of one radius end to end, centred on
// a straight boom, one of them fed; at most one element behind the fed one.
// The result is the design's element table in metres, in the design's order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "argelon/nec/wire_model.h"
#include "common/core/design_record.h"

namespace argelon {

struct YagiElement {
    double length = 0.0;    // metres, tip to tip
    double position = 0.0;  // metres from element 1 along the boom
    double diameter = 0.0;  // metres
    std::string label;      // the wires it is made of, as the file names them
};

struct RecognisedYagi {
    // Element 1 the reflector at 0 (in a 2-element design with nothing behind the
    // fed element, the director at 0 and the fed element at a negative position),
    // element 2 the fed element, then the directors in order along the boom.
    std::vector<YagiElement> elements;
    std::vector<std::string> dropped;  // the file's notes and what else was read past
};

// `driven_tag` names the fed wire (its tag) when the file has no source. Throws
// ImportError saying what does not fit a design and where.
RecognisedYagi recognise_yagi(const WireModel& model, std::optional<int> driven_tag);

// The design record of the elements in the units of `units_code` ("E", "M", "I"
// or "C"); every text holds the value to 5 decimals, the design file's precision.
yagi::DesignRecord design_of(const RecognisedYagi& yagi, std::string_view units_code);

}  // namespace argelon
