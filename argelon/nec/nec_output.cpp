#include "argelon/nec/nec_output.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace argelon {

namespace {

constexpr double kAngleTolerance = 0.005;  // degrees; nec2c prints two decimals

std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            out.push_back(line.substr(start, i - start));
        }
    }
    return out;
}

std::optional<double> number(std::string_view t) {
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    double x = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(x)) {
        return std::nullopt;
    }
    return x;
}

// The first `count` tokens as numbers, or nullopt when there are fewer or one is not.
std::optional<std::vector<double>> leading_numbers(const std::vector<std::string_view>& t,
                                                   std::size_t count) {
    if (t.size() < count) {
        return std::nullopt;
    }
    std::vector<double> out;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> x = number(t[i]);
        if (!x) {
            return std::nullopt;
        }
        out.push_back(*x);
    }
    return out;
}

bool contains(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}

bool near(double a, double b) {
    return std::fabs(a - b) < kAngleTolerance;
}

// "FREQUENCY : 1.4200E+01 MHz" (nec2c) or "FREQUENCY= 1.4200E+01 MHZ" (NEC-2).
std::optional<double> frequency_of(std::string_view line) {
    const std::size_t at = line.find("FREQUENCY");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = line.substr(at + 9);
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    if (rest.empty() || (rest.front() != ':' && rest.front() != '=')) {
        return std::nullopt;
    }
    const std::vector<std::string_view> t = tokens(rest.substr(1));
    return t.empty() ? std::nullopt : number(t.front());
}

std::string mhz_text(double f) {
    std::string s = std::to_string(f);
    while (s.size() > 1 && s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s + " MHz";
}

enum class Section { None, Structure, Input, Pattern };

class OutputReader {
  public:
    void line(std::string_view l) {
        if (const std::optional<double> f = frequency_of(l)) {
            start_step(*f);
        } else if (contains(l, "COORDINATES MUST BE INPUT")) {
            section_ = Section::Structure;
        } else if (contains(l, "ANTENNA INPUT PARAMETERS")) {
            section_ = Section::Input;
        } else if (contains(l, "RADIATION PATTERNS")) {
            section_ = Section::Pattern;
        } else if (contains(l, "SEGMENTATION DATA") || contains(l, "TOTAL SEGMENTS USED") ||
                   contains(l, "CURRENTS AND LOCATION") || contains(l, "POWER BUDGET")) {
            section_ = Section::None;
        } else {
            row(tokens(l));
        }
    }

    NecOutput finish() {
        finish_step();
        if (out_.wires.empty()) {
            throw NecOutputError("nec2c's output describes no wires");
        }
        if (out_.steps.empty()) {
            throw NecOutputError("nec2c's output holds no frequency");
        }
        return out_;
    }

  private:
    void start_step(double f) {
        finish_step();
        out_.steps.push_back(NecStep{});
        out_.steps.back().frequency = f;
        have_ = {};
        section_ = Section::None;
    }

    void finish_step() {
        if (out_.steps.empty()) {
            return;
        }
        NecStep& s = out_.steps.back();
        const std::string at = " at " + mhz_text(s.frequency);
        if (!have_.input) {
            throw NecOutputError("nec2c's output has no feed impedance" + at);
        }
        if (!have_.forward || !have_.rear) {
            throw NecOutputError("nec2c's output lacks the forward or rearward gain" + at);
        }
        s.fb_db = s.gain_dbi - s.rear_gain_dbi;
    }

    void row(const std::vector<std::string_view>& t) {
        switch (section_) {
            case Section::Structure:
                wire_row(t);
                break;
            case Section::Input:
                input_row(t);
                break;
            case Section::Pattern:
                pattern_row(t);
                break;
            case Section::None:
                break;
        }
    }

    // No X1 Y1 Z1 X2 Y2 Z2 RADIUS SEGMENTS FIRST LAST TAG
    void wire_row(const std::vector<std::string_view>& t) {
        if (const auto v = leading_numbers(t, 12)) {
            out_.wires.push_back(
                {static_cast<int>((*v)[11]), static_cast<int>((*v)[8]), static_cast<int>((*v)[9])});
        }
    }

    // TAG SEG V(re im) I(re im) Z(re im) ...: the first source row counts.
    void input_row(const std::vector<std::string_view>& t) {
        const auto v = leading_numbers(t, 8);
        if (!v || out_.steps.empty() || have_.input) {
            return;
        }
        NecStep& s = out_.steps.back();
        s.source_tag = static_cast<int>((*v)[0]);
        s.source_segment = segment_within_wire(s.source_tag, static_cast<int>((*v)[1]));
        s.r = (*v)[6];
        s.x = (*v)[7];
        have_.input = true;
    }

    // nec2c numbers the segments of all wires in one sequence.
    int segment_within_wire(int tag, int absolute) const {
        for (const NecWire& w : out_.wires) {
            if (w.tag == tag && absolute >= w.first_segment &&
                absolute < w.first_segment + w.segments) {
                return absolute - w.first_segment + 1;
            }
        }
        throw NecOutputError("nec2c's output puts the source on segment " +
                             std::to_string(absolute) + ", which no wire of tag " +
                             std::to_string(tag) + " holds");
    }

    // THETA PHI VERTICAL HORIZONTAL TOTAL (power gains in dB) ...
    void pattern_row(const std::vector<std::string_view>& t) {
        const auto v = leading_numbers(t, 5);
        if (!v || out_.steps.empty() || !near((*v)[0], 90.0)) {
            return;
        }
        NecStep& s = out_.steps.back();
        if (near((*v)[1], 0.0)) {
            s.gain_dbi = (*v)[4];
            have_.forward = true;
        } else if (near((*v)[1], 180.0)) {
            s.rear_gain_dbi = (*v)[4];
            have_.rear = true;
        }
    }

    struct Found {
        bool input = false;
        bool forward = false;
        bool rear = false;
    };

    NecOutput out_;
    Section section_ = Section::None;
    Found have_;
};

}  // namespace

NecOutput parse_nec_output(std::string_view text) {
    OutputReader reader;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        reader.line(text.substr(start, end - start));
        start = end + 1;
    }
    return reader.finish();
}

}  // namespace argelon
