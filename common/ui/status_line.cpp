#include "common/ui/status_line.h"

#include <filesystem>

#include "platform/system/directory.h"
#include "platform/system/run_time_error.h"

namespace yagi {

std::string_view program_banner(Program program) {
    switch (program) {
        case Program::Argelon:
            return "ARGELON 3.11  9/91     <F1> Help";
        case Program::Skeldo:
            return "SKELDO 7.06  8/91     <F1> Help";
        case Program::Dorvek:
            return "DORVEK Yagi Design 8/91  <F1> Help";
    }
    return {};
}

void status_cue(Toolkit& tk, Cue cue) {
    const int k = static_cast<int>(cue);
    static constexpr std::string_view kCues[] = {"         ", "Hit <ESC>", "Hit <ALT>", "Use <TAB>",
                                                 ">WORKING<"};
    if (k < 0 || k > 4)
        return;
    const int fore = tk.fore();
    const int back = tk.back();
    tk.mouse_hide();
    tk.color(0, kWorkFore);
    tk.print_at(25, 37, kCues[k]);
    tk.mouse_show();
    tk.color(fore, back);
}

void error_beep(Toolkit& tk) {
    tk.terminal().beep();
}

int file_count(std::string_view pattern) {
    return static_cast<int>(list_files_matching(pattern).size());
}

std::string directory_text(std::string_view path) {
    const std::string head = "DIR " + pc_text(26) + " ";
    const int room = kScreenCols - kDirectoryTextColumn - text_length(head);  // up to column 79
    std::u32string p = decode_utf8(path);
    if (static_cast<int>(p.size()) > room) {
        p = U"\u2026" + p.substr(p.size() - static_cast<std::size_t>(room - 1));
    }
    return head + encode_utf8(p);
}

std::string status_line(Toolkit& tk, Program program, int accent) {
    return status_line(tk, program_banner(program), accent);
}

std::string status_line(Toolkit& tk, std::string_view banner, int accent) {
    std::string directory;
    try {
        directory = current_directory();
    } catch (const RunTimeError&) {
        directory = "?";  // the current directory was removed
    }
    Screen& s = tk.screen();
    s.fill(25, 1, 25, kScreenCols, U' ', 0, kWorkFore);
    s.put(25, 2, banner, 0, kWorkFore);
    const std::string text = directory_text(directory);
    s.put(25, kScreenCols - text_length(text), text, static_cast<std::uint8_t>(accent & 15),
          kWorkFore);
    return directory;
}

}  // namespace yagi
