#include "common/core/design_file.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"
#include "platform/system/pc_text.h"
#include "platform/system/run_time_error.h"

namespace yagi {

namespace {

constexpr std::string_view kFileMask = "#####.#####";

// Reads the file one field a line, as the programs' sequential input does:
// leading blanks skipped, the field ending at the end of the line (or at a comma).
class FieldReader {
  public:
    explicit FieldReader(const std::string& content) : text_(content) {
        // A DOS end-of-file mark ends the text.
        const std::size_t eof_mark = text_.find('\x1a');
        if (eof_mark != std::string::npos) {
            text_.resize(eof_mark);
        }
    }

    bool at_end() const { return pos_ >= text_.size(); }
    int line_number() const { return line_; }

    std::string next(const char* what) {
        if (at_end()) {
            throw DesignFileError("the file ends before the " + std::string(what) + " (line " +
                                  std::to_string(line_ + 1) + ")");
        }
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') {
            ++end;
        }
        std::string line = text_.substr(pos_, end - pos_);
        pos_ = end;
        if (pos_ < text_.size() && text_[pos_] == '\r') {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '\n') {
            ++pos_;
        }
        ++line_;
        const std::size_t comma = line.find(',');
        if (comma != std::string::npos) {
            line.resize(comma);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {
            return {};
        }
        const std::size_t last = line.find_last_not_of(" \t");
        return line.substr(first, last - first + 1);
    }

  private:
    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

const char* column_name(Column c) {
    switch (c) {
        case Column::Length:
            return "length";
        case Column::Position:
            return "position";
        case Column::Diameter:
            return "diameter";
    }
    return "";
}

}  // namespace

DesignRecord parse_design(const std::string& content, ElementLimits limits,
                          const DesignRecord& previous) {
    FieldReader reader(content);
    if (reader.at_end()) {
        throw DesignFileError("the file is empty");
    }
    DesignRecord design;
    design.units = previous.units;
    // Several designs one after the other: the last one read is the result.
    while (!reader.at_end()) {
        const std::string count_text = reader.next("element count");
        double count = 0.0;
        try {
            count = round_even(value(count_text));
        } catch (const RunTimeError&) {
            count = HUGE_VAL;
        }
        if (!(count >= limits.min_count && count <= limits.max_count)) {
            const std::string message = "element count \"" + printable(count_text) + "\" on line " +
                                        std::to_string(reader.line_number()) + " is outside " +
                                        std::to_string(limits.min_count) + " to " +
                                        std::to_string(limits.max_count);
            if (count > limits.max_count) {
                throw TooManyElementsError(message);
            }
            throw DesignFileError(message);
        }
        DesignRecord next;
        next.units = design.units;
        next.n = static_cast<int>(count);
        set_units(next, reader.next("units code"));
        for (Column c : {Column::Length, Column::Position, Column::Diameter}) {
            for (int k = 1; k <= next.n; ++k) {
                const std::string what =
                    std::string("element ") + std::to_string(k) + " " + column_name(c);
                next.text(k, c) = reader.next(what.c_str());
            }
        }
        reader.next("identification line");
        reader.next("date line");
        design = std::move(next);
    }
    return design;
}

DesignRecord read_design(const std::filesystem::path& path, ElementLimits limits,
                         const DesignRecord& previous) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        const bool exists = std::filesystem::exists(path, ec);
        throw DesignFileError(printable(path.string()) + ": " +
                              (exists ? "cannot be opened for reading" : "no such file"));
    }
    if (std::filesystem::is_directory(path)) {
        throw DesignFileError(printable(path.string()) + ": is a directory");
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        throw DesignFileError(printable(path.string()) + ": read error");
    }
    try {
        return parse_design(buffer.str(), limits, previous);
    } catch (const TooManyElementsError& e) {
        throw TooManyElementsError(printable(path.string()) + ": " + e.what());
    } catch (const DesignFileError& e) {
        throw DesignFileError(printable(path.string()) + ": " + e.what());
    }
}

std::string format_design_rows(std::span<const ElementTexts> rows, std::string_view units_code,
                               std::string_view identification, std::string_view date) {
    if (rows.empty()) {
        throw DesignFileError("the design has no elements to save");
    }
    const int n = static_cast<int>(rows.size());
    std::string out = numtext(n) + "\r\n";
    out.append(units_code).append("\r\n");
    for (Column c : {Column::Length, Column::Position, Column::Diameter}) {
        for (int k = 1; k <= n; ++k) {
            const ElementTexts& e = rows[static_cast<std::size_t>(k - 1)];
            const std::string& text = c == Column::Length     ? e.length
                                      : c == Column::Position ? e.position
                                                              : e.diameter;
            const double v = (c == Column::Position && k == 1) ? 0.0 : value(text);
            const std::string field = format_mask(kFileMask, v);
            if (field.find('%') != std::string::npos) {
                throw DesignFileError("element " + std::to_string(k) + " " + column_name(c) + " (" +
                                      printable(text) + ") is too large for a design file");
            }
            // A length or diameter the five decimals round to 0 would read back as
            // no element at all; a position that close to 0 is 0 to the file.
            if (c != Column::Position && v != 0.0 && value(field) == 0.0) {
                throw DesignFileError("element " + std::to_string(k) + " " + column_name(c) + " (" +
                                      text + ") is too small for a design file");
            }
            out += field + "\r\n";
        }
    }
    out.append(identification).append("\r\n");
    out.append(date).append("\r\n");
    return out;
}

std::string format_design(const DesignRecord& design, std::string_view identification,
                          std::string_view date) {
    if (design.n < 1 || design.n > kMaxElements) {
        throw DesignFileError("the design has no elements to save");
    }
    return format_design_rows(
        std::span<const ElementTexts>(design.elements.data(), static_cast<std::size_t>(design.n)),
        design.units_code, identification, date);
}

void write_design_rows(std::span<const ElementTexts> rows, std::string_view units_code,
                       const std::filesystem::path& path, std::string_view identification,
                       std::string_view date, FileSystem& fs) {
    write_file_atomically(path, format_design_rows(rows, units_code, identification, date), fs);
}

void write_design(const DesignRecord& design, const std::filesystem::path& path,
                  std::string_view identification, std::string_view date, FileSystem& fs) {
    write_file_atomically(path, format_design(design, identification, date), fs);
}

std::filesystem::path join_directory(std::string_view directory, std::string_view file_name) {
    std::string p(directory);
    if (!p.empty() && p.back() != '/') {
        p += '/';
    }
    p += file_name;
    return std::filesystem::path(p);
}

}  // namespace yagi
