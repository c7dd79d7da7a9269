#include "common/ui/menu_table.h"

namespace yagi {

void set_menu_colours(Toolkit& tk, bool colour) {
    if (colour) {
        tk.menu_colours(0, 7, 4, 8, 15, 0, 12);
    } else {
        tk.menu_colours(0, 7, 15, 8, 7, 0, 15);
    }
}

}  // namespace yagi
