#include "argelon/nec/nec_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "argelon/nec/text_lines.h"

namespace argelon {

namespace {

// One card: its mnemonic, its fields and the line it stands on.
struct Card {
    std::string mnemonic;
    std::vector<std::string> fields;
    std::string rest;  // the text after the mnemonic (comment cards)
    int line = 0;

    std::string where() const { return "line " + std::to_string(line) + ": " + mnemonic + " card"; }

    double number(std::size_t i) const {
        if (i >= fields.size()) {
            return 0.0;  // NEC-2 reads a missing field as 0
        }
        const std::optional<double> x = parse_number(fields[i]);
        if (!x) {
            throw ImportError(where() + ": \"" + fields[i] +
                              "\" is not a number (decks with symbols are not read)");
        }
        return *x;
    }
    int integer(std::size_t i) const {
        const double x = number(i);
        if (x != std::floor(x) || std::fabs(x) > 1E9) {
            throw ImportError(where() + ": field " + std::to_string(i + 1) +
                              " must be a whole number");
        }
        return static_cast<int>(x);
    }
};

Card card_of(std::string_view text, int line) {
    Card c;
    c.line = line;
    const std::string_view head = text.substr(0, std::min<std::size_t>(2, text.size()));
    for (const char ch : head) {
        c.mnemonic += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    c.rest = trim(text.substr(head.size()));
    c.fields = split_fields(c.rest);
    return c;
}

// The cards that carry nothing of a design.
bool ignorable(const std::string& m) {
    static const std::set<std::string> kOutput{"RP", "XQ", "NE", "NH", "PT", "PQ", "KH",
                                               "EK", "NX", "WG", "CP", "PL", "GD"};
    return kOutput.count(m) > 0;
}

bool refused_geometry(const std::string& m) {
    static const std::set<std::string> kOther{"GA", "GH", "SP", "SM", "SC", "GF", "GR", "CT"};
    return kOther.count(m) > 0;
}

Point rotated(Point p, const std::array<double, 9>& r) {
    return {r[0] * p.x + r[1] * p.y + r[2] * p.z, r[3] * p.x + r[4] * p.y + r[5] * p.z,
            r[6] * p.x + r[7] * p.y + r[8] * p.z};
}

// Rotation about X, then Y, then Z (degrees), as a GM card turns a structure.
std::array<double, 9> rotation(double ax, double ay, double az) {
    const double k = std::numbers::pi / 180.0;
    const double cx = std::cos(ax * k), sx = std::sin(ax * k);
    const double cy = std::cos(ay * k), sy = std::sin(ay * k);
    const double cz = std::cos(az * k), sz = std::sin(az * k);
    return {cy * cz,
            sx * sy * cz - cx * sz,
            cx * sy * cz + sx * sz,
            cy * sz,
            sx * sy * sz + cx * cz,
            cx * sy * sz - sx * cz,
            -sy,
            sx * cy,
            cx * cy};
}

struct PendingFeed {
    int tag = 0;
    int segment = 0;
    std::string label;
};

class DeckReader {
  public:
    WireModel read(std::string_view text);

  private:
    void card(const Card& c);
    void geometry_card(const Card& c);
    void wire(const Card& c);
    void reflect(const Card& c);
    void move(const Card& c);
    void scale(const Card& c);
    void source(const Card& c);
    void load(const Card& c);
    void frequency(const Card& c);
    void note_once(const Card& c, const std::string& why);
    void resolve_feeds();

    WireModel model_;
    std::vector<PendingFeed> feeds_;
    std::set<std::string> noted_;
    bool ended_ = false;
};

WireModel DeckReader::read(std::string_view text) {
    int number = 0;
    for (const std::string_view line : split_lines(text)) {
        ++number;
        const std::string body = trim(line);
        if (body.empty() || ended_) {
            continue;
        }
        card(card_of(body, number));
    }
    if (model_.wires.empty()) {
        throw ImportError("the deck has no GW card: there are no wires");
    }
    for (const Wire& w : model_.wires) {
        if (w.radius == 0.0) {
            throw ImportError(w.label + " has no radius");
        }
    }
    resolve_feeds();
    return model_;
}

void DeckReader::card(const Card& c) {
    const std::string& m = c.mnemonic;
    if (m == "CM" || m == "CE") {
        if (model_.title.empty()) {
            model_.title = c.rest;
        }
    } else if (m == "EN") {
        ended_ = true;
    } else if (m.size() == 2 && m[0] == 'G' && m != "GN" && m != "GD") {
        geometry_card(c);
    } else if (m == "EX") {
        source(c);
    } else if (m == "LD") {
        load(c);
    } else if (m == "FR") {
        frequency(c);
    } else if (m == "GN") {
        if (c.integer(0) != -1) {  // GN -1 asks for free space
            note_once(c, "ground dropped; the design is in free space");
        }
    } else if (ignorable(m)) {
        note_once(c, "output request dropped");
    } else if (m == "TL" || m == "NT") {
        throw ImportError(c.where() +
                          ": transmission lines and networks are not part of a Yagi design");
    } else if (m == "SY") {
        throw ImportError(c.where() + ": decks with symbols are not read");
    } else {
        throw ImportError(c.where() + ": not a NEC-2 card");
    }
}

void DeckReader::geometry_card(const Card& c) {
    const std::string& m = c.mnemonic;
    if (m == "GC") {
        throw ImportError(c.where() +
                          ": a tapered wire; tapered elements are not read here, `skeldo` converts "
                          "tapered elements to cylindrical ones");
    }
    if (m == "GW") {
        wire(c);
    } else if (m == "GX") {
        reflect(c);
    } else if (m == "GM") {
        move(c);
    } else if (m == "GS") {
        scale(c);
    } else if (m == "GE") {
        if (c.integer(0) != 0) {
            note_once(c, "ground dropped; the design is in free space");
        }
    } else if (refused_geometry(m)) {
        throw ImportError(c.where() + ": only straight wires (GW cards) make a Yagi design");
    } else {
        throw ImportError(c.where() + ": not a NEC-2 card");
    }
}

void DeckReader::wire(const Card& c) {
    Wire w;
    w.tag = c.integer(0);
    w.segments = c.integer(1);
    w.a = {c.number(2), c.number(3), c.number(4)};
    w.b = {c.number(5), c.number(6), c.number(7)};
    w.radius = c.number(8);
    w.label = "tag " + std::to_string(w.tag) + " (line " + std::to_string(c.line) + ")";
    if (w.segments < 1) {
        throw ImportError(c.where() + ": a wire needs at least one segment");
    }
    if (w.radius < 0.0) {
        throw ImportError(c.where() + ": a negative radius");
    }
    model_.wires.push_back(w);
}

// GX: the structure so far mirrored in the planes the digits of I2 name (Z, then
// Y, then X); every copy's tags are raised by I1, doubled after each mirror.
void DeckReader::reflect(const Card& c) {
    int increment = c.integer(0);
    const int digits = c.integer(1);
    const std::array<int, 3> flags{digits / 100 % 10, digits / 10 % 10, digits % 10};
    const std::string from = " (GX copy, line " + std::to_string(c.line) + ")";
    for (int axis = 2; axis >= 0; --axis) {
        if (flags[static_cast<std::size_t>(axis)] == 0) {
            continue;
        }
        const std::size_t n = model_.wires.size();
        for (std::size_t i = 0; i < n; ++i) {
            Wire w = model_.wires[i];
            for (Point* p : {&w.a, &w.b}) {
                double& coordinate = axis == 0 ? p->x : axis == 1 ? p->y : p->z;
                coordinate = -coordinate;
            }
            w.tag = w.tag == 0 ? 0 : w.tag + increment;
            w.label = "tag " + std::to_string(w.tag) + from;
            model_.wires.push_back(w);
        }
        increment *= 2;
    }
}

// GM: the wires from the first of tag ITS on turned and shifted, in place
// (NRPT 0) or as NRPT copies, each made from the one before.
void DeckReader::move(const Card& c) {
    const int increment = c.integer(0);
    const int copies = c.integer(1);
    const std::array<double, 9> r = rotation(c.number(2), c.number(3), c.number(4));
    const Point shift{c.number(5), c.number(6), c.number(7)};
    const int first_tag = static_cast<int>(c.number(8));
    const auto first = std::find_if(model_.wires.begin(), model_.wires.end(),
                                    [&](const Wire& w) { return w.tag == first_tag; });
    std::size_t begin = first_tag == 0 || first == model_.wires.end()
                            ? 0
                            : static_cast<std::size_t>(first - model_.wires.begin());
    const std::string from = " (GM, line " + std::to_string(c.line) + ")";
    for (int k = 0; k < std::max(copies, 1); ++k) {
        const std::size_t end = model_.wires.size();
        for (std::size_t i = begin; i < end; ++i) {
            Wire w = model_.wires[i];
            w.a = rotated(w.a, r) + shift;
            w.b = rotated(w.b, r) + shift;
            w.tag = w.tag == 0 ? 0 : w.tag + increment;
            w.label = "tag " + std::to_string(w.tag) + from;
            if (copies == 0) {
                model_.wires[i] = w;
            } else {
                model_.wires.push_back(w);
            }
        }
        begin = copies == 0 ? begin : end;
    }
}

void DeckReader::scale(const Card& c) {
    const double factor = c.number(2);
    if (!(factor > 0.0)) {
        throw ImportError(c.where() + ": the scale factor must be above 0");
    }
    for (Wire& w : model_.wires) {
        w.a = factor * w.a;
        w.b = factor * w.b;
        w.radius *= factor;
    }
}

void DeckReader::source(const Card& c) {
    const int type = c.integer(0);
    if (type != 0 && type != 5 && type != 6) {
        throw ImportError(c.where() + ": an incident wave or current element, not a feed");
    }
    feeds_.push_back({c.integer(1), c.integer(2), "EX card, line " + std::to_string(c.line)});
}

void DeckReader::load(const Card& c) {
    const int type = c.integer(0);
    if (type == -1) {
        return;  // clears the loads before it
    }
    if (type == 5) {
        note_once(c, "wire conductivity dropped; the design's elements are perfect conductors");
        return;
    }
    model_.loads.push_back("LD card, line " + std::to_string(c.line));
}

// The middle of the first FR card's frequencies.
void DeckReader::frequency(const Card& c) {
    if (model_.frequency) {
        note_once(c, "only the first FR card gives the design's frequency");
        return;
    }
    const int type = c.integer(0);
    const int count = std::max(1, c.integer(1));
    const double first = c.number(4);
    const double step = c.number(5);
    const double half = (count - 1) / 2.0;
    const double middle = type == 1 ? first * std::pow(step, half) : first + half * step;
    if (!(first > 0.0) || !(middle > 0.0) || !std::isfinite(middle)) {
        throw ImportError(c.where() + ": frequencies must be above 0 MHz");
    }
    model_.frequency = middle;
    if (count > 1) {
        model_.dropped.push_back("line " + std::to_string(c.line) + ": FR card of " +
                                 std::to_string(count) +
                                 " frequencies; the design's frequency is the middle of the sweep");
    }
}

void DeckReader::note_once(const Card& c, const std::string& why) {
    if (noted_.insert(c.mnemonic).second) {
        model_.dropped.push_back("line " + std::to_string(c.line) + ": " + c.mnemonic +
                                 " card: " + why);
    }
}

// Tag and segment (or, with tag 0, the absolute segment) to wire and place.
void DeckReader::resolve_feeds() {
    for (const PendingFeed& f : feeds_) {
        int before = 0;
        bool found = false;
        for (std::size_t i = 0; i < model_.wires.size() && !found; ++i) {
            const Wire& w = model_.wires[i];
            if (f.tag != 0 && w.tag != f.tag) {
                continue;
            }
            // Segments are counted along the wires of the tag (of the whole deck for tag 0).
            const int segment = f.segment - before;
            if (segment >= 1 && segment <= w.segments) {
                model_.feeds.push_back({i, (segment - 0.5) / w.segments, f.label});
                found = true;
            }
            before += w.segments;
        }
        if (!found) {
            throw ImportError(f.label + ": no wire has tag " + std::to_string(f.tag) +
                              " and segment " + std::to_string(f.segment));
        }
    }
}

}  // namespace

WireModel read_nec_deck(std::string_view text) {
    return DeckReader().read(text);
}

}  // namespace argelon
