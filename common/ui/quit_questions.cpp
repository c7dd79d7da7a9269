#include "common/ui/quit_questions.h"

#include <string>

namespace yagi {

bool ask_quit(Toolkit& tk) {
    return tk.alert_box(AlertStyle::Centred, "Quit?", 9, 25, 11, 55, "YES", "NO") == 1;
}

SaveAnswer ask_save_first(Toolkit& tk, std::string_view name) {
    const int answer = tk.alert_box(AlertStyle::Centred, "Save " + std::string(name), 9, 22, 11, 58,
                                    "NO", "YES", "CANCEL");
    return static_cast<SaveAnswer>(answer);
}

}  // namespace yagi
