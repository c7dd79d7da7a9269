#include "skeldo/core/yo_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"
#include "platform/system/pc_text.h"
#include "platform/system/run_time_error.h"
#include "skeldo/core/band.h"
#include "skeldo/core/messages.h"

namespace skeldo {

namespace {

using yagi::DesignFileError;

// Added to a diameter (metres) before it is written, so that cutting it to three
// decimals does not turn 0.875 into a value just below it.
constexpr double kDiameterNudge = 2e-7;
constexpr std::string_view kFieldMask = "######.###";
constexpr std::string_view kPositionMask = "####.###";

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (is_blank(s.front()) || s.front() == '\r' || s.front() == '\n')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (is_blank(s.back()) || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string> tokens_of(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < s.size() && !is_blank(s[i])) {
            ++i;
        }
        if (i > start) {
            out.emplace_back(s.substr(start, i - start));
        }
    }
    return out;
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return u;
}

// Reads the text as the programs' sequential input does for the header: a field
// starts after leading blanks and ends at a comma (the next field then goes on
// along the same line) or at the end of the line. Data lines are read whole.
class YoReader {
  public:
    explicit YoReader(const std::string& content) : text_(content) {
        const std::size_t eof_mark = text_.find('\x1a');
        if (eof_mark != std::string::npos) {
            text_.resize(eof_mark);
        }
    }

    bool at_end() const { return pos_ >= text_.size(); }
    int line_number() const { return line_; }

    // The next field; `ended_line` says whether it ended at the end of its line.
    std::string field(bool& ended_line) {
        while (pos_ < text_.size() && is_blank(text_[pos_])) {
            ++pos_;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !is_line_end(text_[pos_])) {
            ++pos_;
        }
        std::string f(trim(std::string_view(text_).substr(start, pos_ - start)));
        ended_line = pos_ >= text_.size() || text_[pos_] != ',';
        if (ended_line) {
            skip_line_end();
        } else {
            ++pos_;
        }
        return f;
    }

    // The rest of the current line.
    std::string line() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !is_line_end(text_[pos_])) {
            ++pos_;
        }
        std::string l = text_.substr(start, pos_ - start);
        skip_line_end();
        return l;
    }

  private:
    static bool is_line_end(char c) { return c == '\r' || c == '\n'; }
    void skip_line_end() {
        if (pos_ < text_.size() && text_[pos_] == '\r') {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '\n') {
            ++pos_;
        }
        ++line_;
    }

    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

DesignFileError line_error(int line, const std::string& what) {
    return DesignFileError("line " + std::to_string(line) + ": " + what);
}

// Header lines up to the first that holds "HZ"; returns the frequency it gives.
double read_header(YoReader& in, SkeldoDesign& d) {
    for (;;) {
        if (in.at_end()) {
            throw DesignFileError("no header line holds the frequency (\"MHz\")");
        }
        bool ended = false;
        std::string line = in.field(ended);
        d.yo.lines.push_back(line);
        d.listing.push_back(line);
        if (upper(line).find("HZ") != std::string::npos) {
            return yagi::value(
                std::string_view(line).substr(0, std::min<std::size_t>(9, line.size())));
        }
        if (d.yo.lines.size() >= kMaxYoHeaderLines) {
            throw DesignFileError("more than " + std::to_string(kMaxYoHeaderLines) +
                                  " header lines before the frequency line");
        }
    }
}

// The element-count line: the count, a comma and the unit word.
void read_count_line(YoReader& in, SkeldoDesign& d) {
    const int line = in.line_number() + 1;
    bool ended = false;
    const std::string count = in.field(ended);
    if (ended) {
        throw line_error(line, "the element-count line has no unit word after a comma");
    }
    const std::string word = in.field(ended);
    if (!ended) {
        in.line();  // anything after a second comma
    }
    d.yo.count_line = count + ", " + word;
    d.listing.push_back(d.yo.count_line);
    const double n = yagi::round_even(
        yagi::value(std::string_view(count).substr(0, std::min<std::size_t>(3, count.size()))));
    if (n > kMaxSkeldoElements) {
        throw yagi::TooManyElementsError(std::string(kExceedsElements));
    }
    if (n < 1) {
        throw line_error(line, "element count \"" + yagi::printable(count) + "\" is below 1");
    }
    const char code = word.empty() ? ' ' : upper(word.substr(0, 1))[0];
    if (code != 'I' && code != 'C') {
        throw line_error(
            line, "unit word \"" + yagi::printable(word) + "\" is neither inches nor centimeters");
    }
    d.table.n = static_cast<int>(n);
    d.table.units_code = code;
}

// The data lines after the element-count line: taper schedule lines give the
// section diameters, element lines the positions and section lengths.
class DataLines {
  public:
    explicit DataLines(TaperTable& t) : t_(t) {}

    void read(YoReader& in, std::vector<std::string>& listing);

  private:
    void taper_line(std::string_view line, int number);
    void element_line(std::string_view line, int number);
    void set_sections(TaperElement& e, const std::vector<std::string>& tokens, int number);
    void count_positions_from_element_1();

    TaperTable& t_;
    std::array<std::string, kMaxSections> diameters_{};
    int next_element_ = 1;
};

void DataLines::read(YoReader& in, std::vector<std::string>& listing) {
    // Reading ends with the line of element N: what follows is not the design's.
    for (bool first = true; next_element_ <= t_.n && !in.at_end(); first = false) {
        const std::string line = in.line();
        listing.push_back(line);
        // The first data line always gives diameters; a later one does when it
        // holds six blanks in a row.
        if (first || line.find("      ") != std::string::npos) {
            taper_line(line, in.line_number());
        } else {
            element_line(line, in.line_number());
        }
    }
    if (next_element_ - 1 < t_.n) {
        throw DesignFileError("the file holds " + std::to_string(next_element_ - 1) +
                              " element lines for " + std::to_string(t_.n) + " elements");
    }
    count_positions_from_element_1();
}

void DataLines::taper_line(std::string_view line, int number) {
    std::size_t i = 0;
    for (const std::string& token : tokens_of(trim(line))) {
        if (yagi::value(token) == 0.0) {
            break;
        }
        if (i == diameters_.size()) {
            throw line_error(number, "more than " + std::to_string(kMaxSections) + " diameters");
        }
        diameters_[i++] = token;
    }
}

void DataLines::element_line(std::string_view line, int number) {
    const std::string_view s = trim(line);
    const std::vector<std::string> tokens = tokens_of(s);
    if (tokens.size() < 2) {
        throw line_error(number, "an element line without section lengths");
    }
    // A line whose first field is shorter than a position ("0.000") carries more
    // lengths of the element before.
    const std::size_t blank = s.find(' ', 2);
    const bool own_line = blank != std::string_view::npos && blank >= 5;
    if (!own_line) {
        if (next_element_ == 1) {
            throw line_error(number, "section lengths before the first element line");
        }
        set_sections(t_.element(next_element_ - 1), tokens, number);
        return;
    }
    TaperElement& e = t_.element(next_element_);
    e.position_text = tokens[0];
    set_sections(e, tokens, number);
    ++next_element_;
}

void DataLines::set_sections(TaperElement& e, const std::vector<std::string>& tokens, int number) {
    const SkeldoUnits& u = t_.units();
    int count = 0;
    for (std::size_t k = 1; k < tokens.size(); ++k) {
        const double length = yagi::value(tokens[k]);
        if (length == 0.0) {
            break;
        }
        if (count == kMaxSections) {
            throw line_error(number, "more than " + std::to_string(kMaxSections) + " sections");
        }
        const std::size_t i = static_cast<std::size_t>(count);
        e.sections[i].length = length * u.length_to_metres;
        e.sections[i].radius = yagi::value(diameters_[i]) * u.diameter_to_metres / 2.0;
        ++count;
    }
    // Written back, a line without lengths would not read again.
    if (count == 0) {
        throw line_error(number, "an element line without section lengths");
    }
    e.section_count = count;
}

void DataLines::count_positions_from_element_1() {
    const double base = yagi::value(t_.element(1).position_text);
    if (base == 0.0) {
        return;
    }
    for (int j = 1; j <= t_.n; ++j) {
        std::string& p = t_.element(j).position_text;
        p = yagi::numtext(yagi::value(p) - base);
    }
}

// A number text without blanks ("d.ddd" and an exponent, or plain), written
// out without the exponent.
std::string without_exponent(const std::string& text) {
    const std::size_t exp = text.find_first_of("DEe");
    if (exp == std::string::npos) {
        return text;
    }
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < exp; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int int_digits = 1 + std::stoi(text.substr(exp + 1));
    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (int_digits <= 0) {
        return out + "." + std::string(static_cast<std::size_t>(-int_digits), '0') + digits;
    }
    if (int_digits >= count) {
        return out + digits + std::string(static_cast<std::size_t>(int_digits - count), '0');
    }
    const auto split = static_cast<std::size_t>(int_digits);
    return out + digits.substr(0, split) + "." + digits.substr(split);
}

// The number text of x without blanks, written out without an exponent.
std::string plain_number_text(double x) {
    return without_exponent(std::string(trim(yagi::numtext(x))));
}

// The text of x to 12 significant digits, without an exponent. A length read
// from a file comes back from metres as, say, 0.08399999999999999 for 0.084;
// cut to three decimals as it stands, every save would take 0.001 off it. The
// 16 digits of the number text itself keep such noise (0.94 is .9399999999999999),
// so the text is made here from the 12 digits. Real fourth decimals are untouched.
std::string without_noise(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.12g", x);
    return without_exponent(buf);
}

// Exactly three decimals, cut.
std::string cut_to_three_decimals(std::string t) {
    const std::size_t point = t.find('.');
    if (point == std::string::npos) {
        return t + ".000";
    }
    const std::size_t decimals = t.size() - point - 1;
    if (decimals > 3) {
        t.resize(point + 4);
    } else {
        t.append(3 - decimals, '0');
    }
    return t;
}

double written_diameter(const Section& s, const SkeldoUnits& u) {
    // Away from zero: a negative diameter read from a file keeps its value too.
    return (2.0 * s.radius + std::copysign(kDiameterNudge, s.radius)) / u.diameter_to_metres;
}

// A field that would not read back: too wide for the mask ("%" and all its
// digits reads as 0) or filling it, or a length or diameter that the cut to three decimals
// turns into 0, which ends the line when it is read.
std::string fitting(std::string field, bool nonzero) {
    // A field that fills its whole width would run into the one before it.
    if (field.find('%') != std::string::npos || (nonzero && field.front() != ' ')) {
        throw DesignFileError("a value is too large for a YO file (" + field + ")");
    }
    if (nonzero && yagi::value(field) == 0.0) {
        throw DesignFileError(
            "a section length or diameter is below 0.001, the least a YO "
            "file holds");
    }
    return field;
}

std::string taper_schedule_line(const TaperTable& t) {
    const SkeldoUnits& u = t.units();
    const TaperElement& first = t.element(1);
    std::string line;
    if (first.section_count > 0) {
        const std::string text = plain_number_text(written_diameter(first.section(1), u));
        const std::size_t point = text.find('.');
        const int p = point == std::string::npos ? 0 : static_cast<int>(point) + 1;
        line.append(static_cast<std::size_t>(std::max(0, 10 - p)), ' ');
    }
    for (const Section& s : first.schedule()) {
        line += fitting(yo_field(written_diameter(s, u), 1.0), s.radius != 0.0);
    }
    return line;
}

std::string element_line(const TaperTable& t, int j) {
    const SkeldoUnits& u = t.units();
    const TaperElement& e = t.element(j);
    std::string line = fitting(
        yagi::format_mask(kPositionMask, yagi::value(e.position_text) * u.position_to_diameter),
        false);
    for (const Section& s : e.schedule()) {
        line += fitting(yo_field(s.length / u.length_to_metres, u.position_to_diameter),
                        s.length != 0.0);
    }
    return line;
}

}  // namespace

std::string yo_field(double x, double factor) {
    return yagi::format_mask(kFieldMask,
                             yagi::value(cut_to_three_decimals(without_noise(x))) * factor);
}

namespace {

SkeldoDesign parse_yo_text(const std::string& content) {
    SkeldoDesign d;
    d.file_type = FileType::Yag;
    YoReader in(content);
    const double frequency = read_header(in, d);
    read_count_line(in, d);
    DataLines(d.table).read(in, d.listing);
    TaperTable& t = d.table;
    name_elements(t);
    t.frequency = snap_frequency(frequency);
    if (t.frequency > 0.0) {
        set_frequency(t, t.frequency);
    }
    return d;
}

}  // namespace

SkeldoDesign parse_yo_file(const std::string& content) {
    try {
        return parse_yo_text(content);
    } catch (const yagi::RunTimeError& e) {
        // A number too large to hold (1E999) is a reading error like any other.
        throw DesignFileError(std::string("a number in the file is out of range (") + e.what() +
                              ")");
    }
}

SkeldoDesign read_yo_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path)) {
        throw DesignFileError(yagi::printable(path.string()) + ": cannot be opened for reading");
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    try {
        return parse_yo_file(buffer.str());
    } catch (const yagi::TooManyElementsError&) {
        throw;
    } catch (const DesignFileError& e) {
        throw DesignFileError(yagi::printable(path.string()) + ": " + e.what());
    }
}

YoHeader yo_header_for(const TaperTable& t, std::string_view title) {
    YoHeader h;
    h.lines = {std::string(title), yagi::numtext(t.frequency) + " mHz"};
    h.count_line = yagi::numtext(t.n) + " elements, " + std::string(t.units().diameter_word);
    return h;
}

void switch_to_yo_units(TaperTable& t) {
    if (t.units_code == 'E') {
        t.units_code = 'I';
    } else if (t.units_code == 'M') {
        t.units_code = 'C';
    }
}

std::optional<std::string> yo_title_problem(std::string_view title) {
    if (title.size() > kMaxYoTitleLength) {
        return "the title holds more than " + std::to_string(kMaxYoTitleLength) + " characters";
    }
    if (upper(title).find("HZ") != std::string::npos) {
        return "the title may not hold \"HZ\": it would be read as the frequency line";
    }
    if (title.find(',') != std::string_view::npos) {
        return "the title may not hold a comma: it would be read as two header lines";
    }
    return std::nullopt;
}

std::string format_yo_file(const TaperTable& t, const YoHeader& header) {
    std::string out;
    for (const std::string& line : header.lines) {
        out += line + "\r\n";
    }
    out += header.count_line + "\r\n";
    std::string data = taper_schedule_line(t) + "\r\n";
    for (int j = 1; j <= t.n; ++j) {
        data += element_line(t, j) + "\r\n";
    }
    // A value too wide for its field would be written with the masks' "%" and
    // read back as 0.
    if (data.find('%') != std::string::npos) {
        throw DesignFileError("a length or position is too large for a YO file");
    }
    return out + data;
}

void write_yo_file(const TaperTable& t, const YoHeader& header, const std::filesystem::path& path) {
    yagi::write_file_atomically(path, format_yo_file(t, header));
}

}  // namespace skeldo
