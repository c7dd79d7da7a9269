#include "skeldo/core/results_report.h"

#include <cctype>

#include "common/core/line_writer.h"
#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"

namespace skeldo {

namespace {

constexpr std::size_t kLineWidth = 79;

std::string upper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

void element_part(yagi::LineWriter& w, const TaperTable& t, int j, FileType type) {
    const SkeldoUnits& u = t.units();
    const std::string dash(kLineWidth, '-');
    const std::string length_label(u.length_label);
    const std::string diameter_label(u.diameter_label);
    const TaperElement& e = t.element(j);
    if (t.n > 1) {
        const std::string name = upper(e.name);
        w.text(name);
        if (name.size() < kLineWidth) {
            w.text(std::string(kLineWidth - name.size(), '-'));
        }
    } else {
        w.text(dash);
    }
    w.end_line();
    w.text(" SECTION #    LENGTH (" + length_label + ")     DIAMETER (" + diameter_label + ");")
        .end_line();
    w.text(dash).end_line();
    for (int i = 1; i <= e.section_count; ++i) {
        const Section& s = e.section(i);
        w.tab(4)
            .number(i)
            .tab(18)
            .masked("####.###", s.length / u.length_to_metres)
            .tab(35)
            .masked("#.####", 2.0 * s.radius / u.diameter_to_metres)
            .end_line();
    }
    w.text(dash).end_line();
    w.text("EQUIVALENT CYLINDRICAL DIAMETER = ")
        .masked(" ###.####", yagi::value(e.diameter_text))
        .text(" " + diameter_label)
        .end_line();
    w.text("EQUIVALENT CYLINDRICAL LENGTH   = ")
        .masked("####.###", yagi::value(e.equivalent_length_text))
        .text(" " + length_label)
        .end_line();
    if (type != FileType::Yag) {
        w.text("TOTAL TAPERED ELEMENT LENGTH    = ")
            .masked("####.###", yagi::value(e.total_length_text))
            .text(" " + length_label)
            .end_line();
    }
    if (e.through_boom) {
        w.text(" (INCLUDES BOOM EFFECT)").end_line();
    }
}

}  // namespace

std::string results_report(const TaperTable& t, FileType type) {
    const std::string dash(kLineWidth, '-');
    yagi::LineWriter w;
    w.text(dash).end_line();
    w.text("FREQUENCY = ").masked("###.###", t.frequency).text(" MHZ").end_line();
    for (int j = 1; j <= t.n; ++j) {
        element_part(w, t, j, type);
    }
    w.text(dash).end_line();
    return w.str();
}

std::string results_file_name(std::string_view current_name, int n) {
    if (current_name.empty()) {
        std::string count = yagi::numtext(n);
        count.erase(0, count.find_first_not_of(' '));
        return count + "EL.TAP";
    }
    const std::size_t keep = current_name.size() >= 3 ? current_name.size() - 3 : 0;
    return std::string(current_name.substr(0, keep)) + "TAP";
}

void write_results_file(const std::filesystem::path& path, std::string_view text) {
    yagi::write_file_atomically(path, text);
}

}  // namespace skeldo
