#pragma once
// Text output with the print positions of the programs' reports: TAB(n), the
// 14-column print zones, and numbers followed by one blank. Lines end with CR LF.
#include <string>
#include <string_view>

namespace yagi {

class LineWriter {
  public:
    static constexpr int kZoneWidth = 14;

    // Text as it stands.
    LineWriter& text(std::string_view s);
    // A number without a mask: its number-to-text form followed by one blank.
    LineWriter& number(double x);
    LineWriter& number_single(double x);
    // A number (or several) through a mask.
    LineWriter& masked(std::string_view mask, double x);
    // Pads with blanks to column n (1-based), or ends the line and pads a new one
    // when the line is already past column n.
    LineWriter& tab(int n);
    // Moves to the start of the next 14-column print zone.
    LineWriter& zone();
    // Ends the line (CR LF).
    LineWriter& end_line();

    // Column where the next character goes (1-based).
    int column() const { return static_cast<int>(line_length_) + 1; }
    const std::string& str() const { return out_; }

  private:
    std::string out_;
    std::size_t line_length_ = 0;
};

}  // namespace yagi
