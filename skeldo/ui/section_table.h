#pragma once
// The section table of one element: a frame from row 6, a row per section
// (section i on row 7 + i) with its length field at column 33 and its diameter
// field at column 49, the defaults taken from the element before, and the
// mounting reminders two rows below the frame. In Cylindrical to Taper the
// tip's length is left to the search: only its diameter is asked.
#include "skeldo/ui/program.h"

namespace skeldo {

class SectionTable {
  public:
    SectionTable(SkeldoProgram& program, int j, bool tapering);

    // The frame and the heading; the results flag is cleared.
    void draw();
    // Fills the table from section 1: true when every field has its value,
    // false when Escape at section 1 left it (back to the tube count).
    bool fill() { return run(1, true); }
    // After a search that found no tip: the tip's diameter field again.
    bool resume_at_tip() { return run(count_, false); }

    int row(int i) const { return 7 + i; }
    int count() const { return count_; }

  private:
    // Where a field sends the table next.
    enum class Move {
        Next,      // on to the next field
        Again,     // this field again
        Row,       // this section's row again, from its length
        Previous,  // the previous section's diameter field
        Leave,     // out of the table, back to the tube count
    };

    // From section i, at its length field (`from_length`) or its diameter field.
    bool run(int i, bool from_length);
    Move length_field(int i);
    Move diameter_field(int i);
    void leave();
    void print_number(int i);
    void show_reminders(int i);
    void show_value(int i, int col, const char* mask, double value);
    int reminder_row() const { return count_ + 9; }

    SkeldoProgram& p_;
    yagi::Toolkit& tk_;
    SkeldoState& st_;
    TaperTable& t_;
    int j_;
    bool tapering_;
    int count_;
};

}  // namespace skeldo
