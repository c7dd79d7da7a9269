// The commands that set something for the run (Algorithm, Units, Mount), New,
// Change Directory, Help and the Quit question.
#include <string>

#include "common/ui/file_dialogs.h"
#include "common/ui/quit_questions.h"
#include "common/ui/status_line.h"
#include "platform/system/directory.h"
#include "skeldo/ui/program.h"

namespace skeldo {

void SkeldoProgram::choose_algorithm(Algorithm a) {
    st_.table.algorithm = a;
}

void SkeldoProgram::choose_units(char code) {
    // Only the labels and factors change: the design's texts are not converted.
    st_.table.units_code = code;
    st_.help_context = Help::Units;
}

void SkeldoProgram::choose_mounting(int item) {
    st_.choose_mounting(item);
}

void SkeldoProgram::new_command() {
    st_.new_design();
    st_.file_type = FileType::None;
}

void SkeldoProgram::change_directory() {
    std::string path;
    try {
        path = yagi::current_directory();
    } catch (const yagi::RunTimeError&) {
        path.clear();  // the directory was removed: the field starts empty
    }
    yagi::change_directory(tk_, path, yagi::Program::Skeldo, [this] { draw_status_line(); });
}

void SkeldoProgram::show_help(Help topic) {
    st_.help_context = topic;
    show_help_topic(tk_, topic);
}

bool SkeldoProgram::quit_question() {
    yagi::status_cue(tk_, yagi::Cue::UseTab);
    if (!yagi::ask_quit(tk_)) {
        return false;
    }
    if (st_.file_type == FileType::None || !st_.has_design() || st_.current_name.empty()) {
        return true;
    }
    yagi::status_cue(tk_, yagi::Cue::UseTab);
    const yagi::SaveAnswer answer = yagi::ask_save_first(tk_, st_.current_name);
    if (answer == yagi::SaveAnswer::No) {
        return true;
    }
    if (answer != yagi::SaveAnswer::Yes) {
        return false;
    }
    // A refused overwrite, a cancelled title or a failed write keeps the
    // program running, so the design is not lost.
    if (write_design(st_.current_name, st_.file_type) != SaveOutcome::Saved) {
        redraw();
        return false;
    }
    return true;
}

void show_help_topic(yagi::Toolkit& tk, Help topic) {
    const HelpPage* first = help_page(topic, 1);
    if (first == nullptr) {
        return;
    }
    tk.show_cursor(false);
    const auto show = [&tk](const HelpPage& p, std::string_view b1, std::string_view b2) {
        return yagi::show_help_page(tk, p, b1, b2);
    };
    const HelpPage* second = help_page(topic, 2);
    if (second == nullptr) {
        show(*first, "", "");
        return;
    }
    // MORE leads to page 2, PREVIOUS back to page 1, as often as chosen.
    while (show(*first, "MORE", "DONE") == 1) {
        if (show(*second, "OK", "PREVIOUS") != 2) {
            return;
        }
    }
}

}  // namespace skeldo
