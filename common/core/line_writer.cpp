#include "common/core/line_writer.h"

#include "common/core/number_text.h"

namespace yagi {

LineWriter& LineWriter::text(std::string_view s) {
    out_.append(s);
    line_length_ += s.size();
    return *this;
}

LineWriter& LineWriter::number(double x) {
    return text(numtext(x)).text(" ");
}

LineWriter& LineWriter::number_single(double x) {
    return text(numtext_single(x)).text(" ");
}

LineWriter& LineWriter::masked(std::string_view mask, double x) {
    return text(format_mask(mask, x));
}

LineWriter& LineWriter::tab(int n) {
    if (n < 1) {
        n = 1;
    }
    if (column() > n) {
        end_line();
    }
    while (column() < n) {
        text(" ");
    }
    return *this;
}

LineWriter& LineWriter::zone() {
    const int next = ((column() - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    while (column() < next) {
        text(" ");
    }
    return *this;
}

LineWriter& LineWriter::end_line() {
    out_.append("\r\n");
    line_length_ = 0;
    return *this;
}

}  // namespace yagi
