#pragma once
// The wires of an antenna as another program's file describes them (a NEC-2
// deck, an MMANA file): straight wires in metres, where they are fed, what
// loads them and the frequency. Readers fill it; the Yagi recogniser turns it
// into a design.
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace argelon {

// A file that does not describe a design; what() says what and where.
class ImportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point operator*(double s, Point a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Point cross(Point a, Point b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(Point a) {
    return std::sqrt(dot(a, a));
}

struct Wire {
    int tag = 0;  // the deck's tag, or the wire's number in an MMANA file
    Point a;      // metres
    Point b;
    double radius = 0.0;  // metres
    int segments = 0;     // 0 when the file leaves it to the program
    std::string label;    // how messages name it: "tag 3 (line 7)"
};

// A feed: on wire `wire` (index into the wires), at the fraction `at` of the
// way from its end a to its end b.
struct Feed {
    std::size_t wire = 0;
    double at = 0.5;
    std::string label;  // "EX card, line 9"
};

struct WireModel {
    std::string title;                 // empty when the file has none
    std::optional<double> frequency;   // MHz
    std::vector<Wire> wires;           // in the file's order
    std::vector<Feed> feeds;           // every source the file gives
    std::vector<std::string> loads;    // where loads sit ("LD card, line 8")
    std::vector<std::string> dropped;  // what was read past, one note each
};

}  // namespace argelon
