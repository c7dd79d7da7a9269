#pragma once
// Reading nec2c's output file: the wires it built, and per frequency the feed
// impedance at the source and the total power gain in the forward (theta 90,
// phi 0) and rearward (theta 90, phi 180) directions of the deck's RP card.
#include <stdexcept>
#include <string_view>
#include <vector>

namespace argelon {

// Output that does not hold what the deck asked for; what() says what is missing.
class NecOutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct NecWire {
    int tag = 0;
    int segments = 0;
    int first_segment = 0;  // absolute number of its first segment
};

struct NecStep {
    double frequency = 0.0;  // MHz, as nec2c printed it
    int source_tag = 0;      // where the (first) voltage source sits:
    int source_segment = 0;  // its segment counted within the wire, as on the EX card
    double r = 0.0;          // feed impedance (ohms)
    double x = 0.0;
    double gain_dbi = 0.0;       // total power gain forward
    double rear_gain_dbi = 0.0;  // total power gain rearward
    double fb_db = 0.0;          // gain_dbi - rear_gain_dbi
};

struct NecOutput {
    std::vector<NecWire> wires;  // in the order nec2c lists them
    std::vector<NecStep> steps;  // one per frequency, in the order computed
};

// Parses the text of an output file. Throws NecOutputError when there is no
// structure, no frequency, a frequency without its feed impedance or without
// both pattern directions, or a source on a wire it does not describe.
NecOutput parse_nec_output(std::string_view text);

}  // namespace argelon
