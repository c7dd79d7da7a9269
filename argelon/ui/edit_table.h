#pragma once
// The element table: every length, position and diameter of the design on one
// screen, edited field by field, and the check that lets a complete design out.
#include "argelon/ui/argelon_state.h"
#include "platform/toolkit/toolkit.h"

namespace argelon {

enum class TableExit { Accepted, Abandoned };

class EditTable {
  public:
    EditTable(yagi::Toolkit& tk, ArgelonState& state);

    // Opens the table on the current design and edits it until it is left.
    // Accepted: the design is complete and the engine geometry derived from it.
    // Abandoned: Escape (or a click below the rows) with a field still zero
    // clears the whole design.
    TableExit run();

    // The cell where a field's value starts.
    static int field_row(int element);
    static int field_col(int element, int column);  // column 0 length, 1 position, 2 diameter

  private:
    struct Cursor {
        int element = 1;
        int column = 0;
    };

    // What one field's edit leaves the table to do: go on, leave as with
    // Escape, or leave after the last field.
    enum class Step { Stay, Escape, Done };

    void prepare();
    Step edit_field(Cursor& cur);
    void draw();
    void draw_field(int element, int column);
    std::string& field_text(int element, int column);
    // The first field whose value is zero (element 1's position excepted), if any.
    bool find_zero_field(Cursor& at) const;
    void move(Cursor& c, const std::string& key) const;
    bool click(Cursor& c, int row, int col) const;
    void settle(Cursor& c) const;
    int last_left() const;

    yagi::Toolkit& tk_;
    ArgelonState& st_;
};

}  // namespace argelon
