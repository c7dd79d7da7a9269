#include "argelon/nec/maa_file.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "argelon/nec/nec_deck.h"
#include "argelon/nec/text_lines.h"

namespace argelon {

namespace {

std::string at_line(std::size_t index) {
    return "line " + std::to_string(index + 1);
}

// Reads the lines of an MMANA file one section after another.
class MaaReader {
  public:
    explicit MaaReader(std::string_view text) : lines_(split_lines(text)) {}
    WireModel read();

  private:
    std::size_t find_section(std::string_view name, std::size_t from) const;
    std::vector<std::string> fields(std::size_t i) const;
    int count_at(std::size_t i, std::string_view what) const;
    void heading(std::size_t wires_at);
    void wires(std::size_t at);
    void sources(std::size_t at);
    void loads(std::size_t at);
    void ground(std::size_t at);

    std::vector<std::string_view> lines_;
    WireModel model_;
};

std::size_t MaaReader::find_section(std::string_view name, std::size_t from) const {
    for (std::size_t i = from; i < lines_.size(); ++i) {
        const std::string line = trim(lines_[i]);
        if (line.starts_with("***") && line.find(name) != std::string::npos) {
            return i;
        }
    }
    return lines_.size();
}

std::vector<std::string> MaaReader::fields(std::size_t i) const {
    if (i >= lines_.size()) {
        throw ImportError(at_line(i) + ": the file ends too early");
    }
    return split_fields(lines_[i]);
}

int MaaReader::count_at(std::size_t i, std::string_view what) const {
    const std::vector<std::string> f = fields(i);
    const std::optional<double> n = f.empty() ? std::nullopt : parse_number(f[0]);
    if (!n || *n < 0.0 || *n != static_cast<int>(*n)) {
        throw ImportError(at_line(i) + ": the number of " + std::string(what) + " is missing");
    }
    return static_cast<int>(*n);
}

WireModel MaaReader::read() {
    const std::size_t wires_at = find_section("Wires", 0);
    if (wires_at == lines_.size()) {
        throw ImportError("no \"*** Wires ***\" section: not an MMANA file");
    }
    heading(wires_at);
    wires(wires_at + 1);
    const std::size_t source_at = find_section("Source", wires_at);
    if (source_at == lines_.size()) {
        throw ImportError("no \"*** Source ***\" section");
    }
    sources(source_at + 1);
    const std::size_t load_at = find_section("Load", source_at);
    if (load_at < lines_.size()) {
        loads(load_at + 1);
    }
    const std::size_t ground_at = find_section("G/H", source_at);
    if (ground_at + 1 < lines_.size()) {
        ground(ground_at + 1);
    }
    return model_;
}

// The title (unless the file starts with "*") and the frequency, the last number
// before the wires.
void MaaReader::heading(std::size_t wires_at) {
    if (wires_at > 0 && trim(lines_[0]) != "*") {
        model_.title = trim(lines_[0]);
    }
    for (std::size_t i = 1; i < wires_at; ++i) {
        const std::vector<std::string> f = split_fields(lines_[i]);
        const std::optional<double> x = f.size() == 1 ? parse_number(f[0]) : std::nullopt;
        if (x) {
            model_.frequency = *x;
        }
    }
    if (!model_.frequency || !(*model_.frequency > 0.0)) {
        throw ImportError("no frequency above 0 MHz before the wires");
    }
}

void MaaReader::wires(std::size_t at) {
    const int count = count_at(at, "wires");
    for (int k = 1; k <= count; ++k) {
        const std::size_t i = at + static_cast<std::size_t>(k);
        const std::vector<std::string> f = fields(i);
        const std::string where = at_line(i) + ": wire " + std::to_string(k);
        if (f.size() < 7) {
            throw ImportError(where + ": a wire needs two ends and a radius");
        }
        std::vector<double> v;
        for (std::size_t j = 0; j < std::min<std::size_t>(f.size(), 8); ++j) {
            const std::optional<double> x = parse_number(f[j]);
            if (!x) {
                throw ImportError(where + ": \"" + f[j] +
                                  "\" is not a number (wires given by other wires' ends are "
                                  "not read)");
            }
            v.push_back(*x);
        }
        if (v[6] < 0.0) {
            throw ImportError(where +
                              ": a stepped (tapered) element; tapered elements are not read "
                              "here, `skeldo` converts tapered elements to cylindrical ones");
        }
        if (v[6] == 0.0) {
            throw ImportError(where + ": the wire has no radius");
        }
        Wire w{k, {v[0], v[1], v[2]}, {v[3], v[4], v[5]}, v[6], 0, ""};
        w.segments = v.size() > 7 && v[7] > 0.0 ? static_cast<int>(v[7]) : 0;
        w.label = "wire " + std::to_string(k) + " (" + at_line(i) + ")";
        model_.wires.push_back(w);
    }
}

// "w<wire><b|c|e>": the beginning, centre or end of a wire.
void MaaReader::sources(std::size_t at) {
    const int count = count_at(at, "sources");
    for (int k = 1; k <= count; ++k) {
        const std::size_t i = at + static_cast<std::size_t>(k);
        const std::vector<std::string> f = fields(i);
        const std::string place_text = f.empty() ? "" : f[0];
        const std::string where = at_line(i) + ": source \"" + place_text + "\"";
        const char place =
            place_text.size() >= 3
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(place_text.back())))
                : '\0';
        const std::optional<double> wire =
            place_text.size() >= 3 ? parse_number(place_text.substr(1, place_text.size() - 2))
                                   : std::nullopt;
        if (!wire || std::tolower(static_cast<unsigned char>(place_text[0])) != 'w' ||
            (place != 'b' && place != 'c' && place != 'e') || *wire < 1.0 ||
            *wire > static_cast<double>(model_.wires.size()) || *wire != static_cast<int>(*wire)) {
            throw ImportError(where + ": not a wire's beginning, centre or end");
        }
        const double fraction = place == 'b' ? 0.0 : place == 'c' ? 0.5 : 1.0;
        model_.feeds.push_back(
            {static_cast<std::size_t>(*wire) - 1, fraction, "source, " + at_line(i)});
    }
}

void MaaReader::loads(std::size_t at) {
    const int count = count_at(at, "loads");
    for (int k = 1; k <= count; ++k) {
        model_.loads.push_back("load, " + at_line(at + static_cast<std::size_t>(k)));
    }
}

void MaaReader::ground(std::size_t at) {
    const std::vector<std::string> f = split_fields(lines_[at]);
    const std::optional<double> g = f.empty() ? std::nullopt : parse_number(f[0]);
    if (g && *g != 0.0) {
        model_.dropped.push_back(at_line(at) +
                                 ": the ground is dropped; the design is in free space");
    }
}

std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c >= ' ' && c <= '~' ? c : '?';
    }
    return out;
}

}  // namespace

WireModel read_maa(std::string_view text) {
    return MaaReader(text).read();
}

std::string maa_text(const yagi::DesignRecord& design, double frequency, std::string_view title) {
    const yagi::EngineGeometry g = yagi::derive_engine_geometry(design);
    const NecPlan plan = nec_plan(g, NecSweep{frequency, 0.0, 1, kDefaultSegmentsPerHalfWave});
    std::string out = printable(title) + "\r\n*\r\n" + number_text(frequency, 15) + "\r\n";
    out += "*** Wires ***\r\n" + std::to_string(plan.wires.size()) + "\r\n";
    for (const NecWirePlan& w : plan.wires) {
        const auto k = static_cast<std::size_t>(w.tag);
        const std::string x = number_text(g.y[k], 7);
        out += x + ", " + number_text(-g.h[k], 7) + ", 0.0, " + x + ", " + number_text(g.h[k], 7) +
               ", 0.0, " + number_text(g.a[k], 7) + ", " + std::to_string(w.segments) + "\r\n";
    }
    out += "*** Source ***\r\n1, 1\r\nw" + std::to_string(plan.source_tag) + "c, 0.0, 1.0\r\n";
    out += "*** Load ***\r\n0, 1\r\n";
    out += "*** Segmentation ***\r\n400, 40, 2.0, 2\r\n";
    out += "*** G/H/M/R/AzEl/X ***\r\n0, 10.0, 0, 50.0, 120, 60, 0.0\r\n";
    return out;
}

}  // namespace argelon
