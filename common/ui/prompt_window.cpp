#include "common/ui/prompt_window.h"

#include "common/core/number_text.h"

namespace yagi {

int open_prompt_window(Toolkit& tk, std::string_view prompt, std::string_view title) {
    const int len = text_length(prompt);
    const int col1 = static_cast<int>(round_even(35.0 - len / 2.0));
    tk.window_open(1, 11, col1, 13, col1 + len + 13, title);
    tk.window_locate(2, 4);
    return col1;
}

FieldResult prompt_box(Toolkit& tk, std::string_view prompt, const FieldSpec& field,
                       std::string_view default_text, int fore, int back) {
    open_prompt_window(tk, prompt);
    tk.window_print(-1, prompt);
    FieldResult result = field_input(tk, field, default_text, fore, back);
    tk.window_close(1);
    return result;
}

}  // namespace yagi
