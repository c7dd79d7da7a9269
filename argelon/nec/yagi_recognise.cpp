#include "argelon/nec/yagi_recognise.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

#include "argelon/nec/text_lines.h"

namespace argelon {

namespace {

// Directions closer than this (sine of the angle) count as parallel.
constexpr double kAngleTolerance = 1E-5;
// Points closer than this fraction of the antenna's size count as one.
constexpr double kRelativeTolerance = 1E-5;

constexpr const char* kTaperHint =
    "tapered elements are not read here, `skeldo` converts tapered elements to cylindrical ones";

std::string metres(double x) {
    return number_text(x, 4) + " m";
}

// An element: collinear wires end to end.
struct Element {
    std::vector<std::size_t> wires;
    Point direction;  // unit vector along the element
    Point middle;
    double length = 0.0;
    double radius = 0.0;
    std::string label;
    double along = 0.0;  // position along the boom line
};

double tolerance_of(const std::vector<Wire>& wires) {
    Point low = wires.front().a, high = low;
    for (const Wire& w : wires) {
        for (const Point p : {w.a, w.b}) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    return kRelativeTolerance * std::max(norm(high - low), 1E-3);
}

bool touching(const Wire& v, const Wire& w, double tol) {
    return norm(v.a - w.a) < tol || norm(v.a - w.b) < tol || norm(v.b - w.a) < tol ||
           norm(v.b - w.b) < tol;
}

// Groups of wires joined end to end (union by shared ends).
std::vector<std::vector<std::size_t>> joined_groups(const std::vector<Wire>& wires, double tol) {
    std::vector<std::size_t> root(wires.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](std::size_t i) {
        while (root[i] != i) {
            i = root[i] = root[root[i]];
        }
        return i;
    };
    for (std::size_t i = 0; i < wires.size(); ++i) {
        for (std::size_t j = i + 1; j < wires.size(); ++j) {
            if (touching(wires[i], wires[j], tol)) {
                root[find(j)] = find(i);
            }
        }
    }
    std::vector<std::vector<std::size_t>> groups;
    std::vector<std::size_t> group_of(wires.size(), wires.size());
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const std::size_t r = find(i);
        if (group_of[r] == wires.size()) {
            group_of[r] = groups.size();
            groups.emplace_back();
        }
        groups[group_of[r]].push_back(i);
    }
    return groups;
}

Point unit(Point p) {
    return (1.0 / norm(p)) * p;
}

bool parallel(Point u, Point v) {
    return norm(cross(u, v)) <= kAngleTolerance;
}

// One element from a group of joined wires: straight, not overlapping, one radius.
Element element_of(const std::vector<Wire>& wires, const std::vector<std::size_t>& group,
                   double tol) {
    Element e;
    e.wires = group;
    const Wire& first = wires[group.front()];
    e.direction = unit(first.b - first.a);
    double low = 0.0, high = 0.0, total = 0.0;
    for (const std::size_t i : group) {
        const Wire& w = wires[i];
        e.label += (e.label.empty() ? "" : ", ") + w.label;
        if (!parallel(e.direction, unit(w.b - w.a))) {
            throw ImportError("a bent or V element: " + first.label + " and " + w.label +
                              " meet at an angle; a Yagi's elements are straight");
        }
        if (std::fabs(w.radius - first.radius) > 1E-6 * first.radius) {
            throw ImportError("a tapered element: " + first.label + " and " + w.label +
                              " have radii " + metres(first.radius) + " and " + metres(w.radius) +
                              "; " + kTaperHint);
        }
        for (const Point p : {w.a, w.b}) {
            const double t = dot(p - first.a, e.direction);
            low = std::min(low, t);
            high = std::max(high, t);
        }
        total += norm(w.b - w.a);
    }
    e.length = high - low;
    if (std::fabs(total - e.length) > tol * static_cast<double>(group.size())) {
        throw ImportError("the wires of one element overlap: " + e.label);
    }
    e.middle = first.a + ((low + high) / 2.0) * e.direction;
    e.radius = first.radius;
    return e;
}

std::vector<Element> elements_of(const WireModel& model, double tol) {
    for (const Wire& w : model.wires) {
        if (norm(w.b - w.a) < tol) {
            throw ImportError(w.label + " has no length");
        }
    }
    std::vector<Element> elements;
    for (const auto& group : joined_groups(model.wires, tol)) {
        elements.push_back(element_of(model.wires, group, tol));
    }
    const auto n = static_cast<int>(elements.size());
    if (n < 2 || n > yagi::kMaxElements) {
        throw ImportError("the file holds " + std::to_string(n) + " element" + (n == 1 ? "" : "s") +
                          "; a design has 2 to " + std::to_string(yagi::kMaxElements));
    }
    return elements;
}

// Every element parallel to the first, with its middle on one straight line at
// right angles to them; sets `along`, the position on that line.
void place_on_boom(std::vector<Element>& elements, double tol) {
    const Point u = elements.front().direction;
    std::vector<double> offsets;
    for (const Element& e : elements) {
        if (!parallel(u, e.direction)) {
            throw ImportError(e.label + " is not parallel to " + elements.front().label +
                              "; a Yagi's elements are parallel");
        }
        offsets.push_back(dot(e.middle, u));
    }
    std::vector<double> sorted = offsets;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                     sorted.end());
    const double centre = sorted[sorted.size() / 2];
    std::vector<Point> feet;  // the middles projected across the elements
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (std::fabs(offsets[i] - centre) > tol) {
            throw ImportError(elements[i].label + " is off the boom's centre line by " +
                              metres(std::fabs(offsets[i] - centre)) + " along the element");
        }
        feet.push_back(elements[i].middle - offsets[i] * u);
    }
    std::size_t p = 0, q = 0;
    for (std::size_t i = 0; i < feet.size(); ++i) {
        for (std::size_t j = i + 1; j < feet.size(); ++j) {
            if (norm(feet[j] - feet[i]) > norm(feet[q] - feet[p])) {
                p = i;
                q = j;
            }
        }
    }
    if (norm(feet[q] - feet[p]) < tol) {
        throw ImportError(elements[0].label + " and " + elements[1].label +
                          " stand at the same place on the boom");
    }
    const Point boom = unit(feet[q] - feet[p]);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const double off = norm(cross(feet[i] - feet[p], boom));
        if (off > tol) {
            throw ImportError(elements[i].label + " is off the boom's centre line by " +
                              metres(off));
        }
        elements[i].along = dot(feet[i] - feet[p], boom);
    }
}

std::size_t element_with_wire(const std::vector<Element>& elements, std::size_t wire) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (std::find(elements[i].wires.begin(), elements[i].wires.end(), wire) !=
            elements[i].wires.end()) {
            return i;
        }
    }
    return elements.size();
}

std::size_t element_with_tag(const WireModel& model, const std::vector<Element>& elements,
                             int tag) {
    for (std::size_t w = 0; w < model.wires.size(); ++w) {
        if (model.wires[w].tag == tag) {
            return element_with_wire(elements, w);
        }
    }
    throw ImportError("--driven " + std::to_string(tag) + ": no wire has that tag");
}

// The fed element; a source off its element's centre is noted, as the design feeds
// the centre.
std::size_t fed_element(const WireModel& model, const std::vector<Element>& elements,
                        std::optional<int> driven_tag, double tol,
                        std::vector<std::string>& dropped) {
    if (model.feeds.size() > 1) {
        std::string where;
        for (const Feed& f : model.feeds) {
            where += (where.empty() ? "" : "; ") + f.label;
        }
        throw ImportError("several feeds (" + where + "); a Yagi design has one fed element");
    }
    if (model.feeds.empty()) {
        if (!driven_tag) {
            throw ImportError(
                "the file has no source; name the fed wire with --driven (its tag in a "
                "NEC-2 deck, its number in an MMANA file)");
        }
        return element_with_tag(model, elements, *driven_tag);
    }
    const Feed& f = model.feeds.front();
    const std::size_t fed = element_with_wire(elements, f.wire);
    if (driven_tag && element_with_tag(model, elements, *driven_tag) != fed) {
        throw ImportError(f.label + " feeds " + elements[fed].label + ", not the wire of tag " +
                          std::to_string(*driven_tag) + " that --driven names");
    }
    const Wire& w = model.wires[f.wire];
    const Point at = w.a + f.at * (w.b - w.a);
    const double half_segment = w.segments > 0 ? norm(w.b - w.a) / w.segments / 2.0 : 0.0;
    const double off = norm(at - elements[fed].middle);
    if (off > half_segment + tol) {
        dropped.push_back(f.label + ": the source sits " + metres(off) +
                          " from the centre of its element; the design feeds the centre");
    }
    return fed;
}

// Element 1 (behind the fed one, or in a 2-element design the shorter parasitic
// element in front), the fed element, then the rest in order along the boom.
std::vector<std::size_t> design_order(const std::vector<Element>& elements, std::size_t fed) {
    std::vector<std::size_t> order(elements.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t i, std::size_t j) { return elements[i].along < elements[j].along; });
    const auto f =
        static_cast<std::size_t>(std::find(order.begin(), order.end(), fed) - order.begin());
    const std::size_t low = f, high = order.size() - 1 - f;
    const std::string fed_label = elements[fed].label;
    if (order.size() > 2 && (low == 0 || high == 0)) {
        throw ImportError("nothing stands behind the fed element " + fed_label +
                          "; a design of more than 2 elements has its reflector there");
    }
    if (low > 1 && high > 1) {
        throw ImportError("more than one element behind the fed element " + fed_label + " (" +
                          std::to_string(std::min(low, high)) + " on one side, " +
                          std::to_string(std::max(low, high)) +
                          " on the other); a design has one reflector");
    }
    bool reverse = high == 1 && low != 1;
    if (low == 1 && high == 1) {
        // Three elements with the fed one in the middle: the longer one is behind.
        reverse = elements[order.back()].length > elements[order.front()].length;
    }
    if (reverse) {
        std::reverse(order.begin(), order.end());
    }
    // In a 2-element design element 1 is the parasitic one, whichever side it is on.
    std::vector<std::size_t> design{order[0] == fed ? order[1] : order[0], fed};
    for (const std::size_t i : order) {
        if (i != design[0] && i != fed) {
            design.push_back(i);
        }
    }
    return design;
}

std::string five_decimals(double x) {
    std::array<char, 48> buffer{};
    const double rounded = std::round(x * 1E5) / 1E5;
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                 std::chars_format::fixed, 5);
    std::string text(buffer.data(), r.ptr);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

}  // namespace

RecognisedYagi recognise_yagi(const WireModel& model, std::optional<int> driven_tag) {
    if (model.wires.empty()) {
        throw ImportError("the file has no wires");
    }
    const double tol = tolerance_of(model.wires);
    std::vector<Element> elements = elements_of(model, tol);
    place_on_boom(elements, tol);
    RecognisedYagi yagi;
    yagi.dropped = model.dropped;
    if (!model.loads.empty()) {
        std::string where;
        for (const std::string& l : model.loads) {
            where += (where.empty() ? "" : "; ") + l;
        }
        throw ImportError("loads (" + where + "); a Yagi design has none");
    }
    const std::size_t fed = fed_element(model, elements, driven_tag, tol, yagi.dropped);
    const std::vector<std::size_t> order = design_order(elements, fed);
    const Element& first = elements[order.front()];
    const double sense = elements[order.back()].along >= first.along ? 1.0 : -1.0;
    const double fed_side = order.size() == 2 ? (elements[fed].along - first.along) : 0.0;
    for (const std::size_t i : order) {
        const Element& e = elements[i];
        double position = sense * (e.along - first.along);
        if (order.size() == 2) {
            // A parasitic element no shorter than the fed one is its reflector.
            position =
                i == fed ? (e.length <= first.length ? 1.0 : -1.0) * std::fabs(fed_side) : 0.0;
        }
        yagi.elements.push_back({e.length, position, 2.0 * e.radius, e.label});
    }
    return yagi;
}

yagi::DesignRecord design_of(const RecognisedYagi& yagi, std::string_view units_code) {
    yagi::DesignRecord d;
    yagi::set_units(d, units_code);
    d.n = static_cast<int>(yagi.elements.size());
    const yagi::UnitSystem& u = *d.units;
    for (int k = 1; k <= d.n; ++k) {
        const YagiElement& e = yagi.elements[static_cast<std::size_t>(k - 1)];
        d.element(k) = {five_decimals(e.length / (2.0 * u.half_length_factor)),
                        five_decimals(e.position / u.position_factor),
                        five_decimals(e.diameter / (2.0 * u.radius_factor))};
    }
    return d;
}

}  // namespace argelon
