// The Files menu: Load ARGELON File, Load YO File, Save, Save as ARGELON and
// Save as YO, with the file list, the file-name and title dialogs and the
// overwrite question.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"
#include "platform/system/directory.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/messages.h"
#include "skeldo/core/yo_file.h"
#include "skeldo/ui/entry_text.h"
#include "skeldo/ui/program.h"

namespace skeldo {

namespace {

// Switches F1 trapping off for the guard's life (no help while a file list is
// shown); on again afterwards.
class HelpOff {
  public:
    explicit HelpOff(yagi::Terminal& t) : t_(t) { t_.set_help_trap(false); }
    ~HelpOff() { t_.set_help_trap(true); }
    HelpOff(const HelpOff&) = delete;
    HelpOff& operator=(const HelpOff&) = delete;

  private:
    yagi::Terminal& t_;
};

std::string working_directory() {
    try {
        return yagi::current_directory();
    } catch (const yagi::RunTimeError&) {
        return ".";
    }
}

std::string extension_of(FileType type) {
    return std::string(file_type_text(type));
}

bool listed(const std::string& directory, const std::string& name, FileType type) {
    const std::vector<std::string> names = yagi::list_files(directory, "*." + extension_of(type));
    return std::find(names.begin(), names.end(), name) != names.end();
}

// 35.6 ft become 427.2 in, not 427.1999999999999 in.
std::string scaled_text(const std::string& text, double factor) {
    return text.empty() ? text : entry_text(yagi::value(text) * factor);
}

// A YO file holds no feet or metres: feet / inches become inches, metres / cm
// centimetres. The texts kept in the length unit follow, so the design means
// the same after the switch (the section values are held in metres anyway).
void switch_units_for_yo(TaperTable& t) {
    const SkeldoUnits& before = t.units();
    switch_to_yo_units(t);
    if (t.units_code == before.code) {
        return;
    }
    // The old length unit in the new one, which is the old diameter unit.
    const double factor = before.position_to_diameter;
    for (int j = 1; j <= t.n; ++j) {
        TaperElement& e = t.element(j);
        e.file.length = scaled_text(e.file.length, factor);
        e.file.position = scaled_text(e.file.position, factor);
        e.equivalent_length_text = scaled_text(e.equivalent_length_text, factor);
        e.total_length_text = scaled_text(e.total_length_text, factor);
    }
}

// The header a YO file is written with: a YO design keeps its own (a count
// line that no longer fits the design is made again); any other design gets
// the title, its frequency line and its count line.
YoHeader header_for_save(const SkeldoState& st, const TaperTable& t, const std::string& title) {
    const YoHeader fresh = yo_header_for(t, title);
    if (st.file_type != FileType::Yag || st.yo.lines.empty()) {
        return fresh;
    }
    YoHeader h = st.yo;
    h.lines.front() = title;
    const bool count_fits = std::lround(yagi::value(h.count_line)) == t.n;
    if (!count_fits || h.count_line.find(t.units().diameter_word) == std::string::npos) {
        h.count_line = fresh.count_line;
    }
    return h;
}

// The one-field window of the file-name and title dialogs.
void open_name_window(yagi::Toolkit& tk, std::string_view label, std::string_view text) {
    yagi::status_cue(tk, yagi::Cue::HitEsc);
    tk.window_open(1, 8, 20, 15, 60, "");
    tk.window_locate(2, 4);
    tk.window_print(4, label);
    tk.window_box(3, 4, 5, 38);
    tk.edit_field_open(1, text, 4, 5, 0, 0, 33, static_cast<int>(kMaxYoTitleLength));
    tk.window_line(7);
    tk.button_open(1, 2, "OK", 8, 17, 0, 0, yagi::kPushButton);
}

}  // namespace

void SkeldoProgram::adopt(SkeldoDesign&& design, FileType type, const std::string& name) {
    const Algorithm algorithm = st_.table.algorithm;
    const double reference = st_.table.reference_radius;
    st_.new_design();
    st_.table = std::move(design.table);
    st_.table.algorithm = algorithm;
    st_.table.reference_radius = reference;
    st_.yo = std::move(design.yo);
    st_.file_type = type;
    st_.current_name = name;
    st_.argelon_loaded = type == FileType::Inp;
    if (type == FileType::Inp) {
        st_.help_context = Help::UsingSkeldo;
    }
}

void SkeldoProgram::load_design_file(FileType type) {
    st_.help_context = Help::Files;
    const std::string ext = extension_of(type);
    for (;;) {
        const std::string directory = working_directory();
        std::vector<std::string> names = yagi::list_files(directory, "*." + ext);
        if (names.empty()) {
            tk_.show_cursor(true);
            yagi::status_cue(tk_, yagi::Cue::UseTab);
            const int answer = yagi::no_files_alert(tk_, ext);
            tk_.window_close(1);
            if (answer == 2) {
                change_directory();
            }
            return;
        }
        names.resize(std::min(names.size(), static_cast<std::size_t>(yagi::kMaxListedFiles)));
        yagi::status_cue(tk_, yagi::Cue::UseTab);
        int index = 0;
        {
            const HelpOff help_off(tk_.terminal());
            index = tk_.list_box(names, static_cast<int>(names.size()), 14);
        }
        if (index == 0) {
            return;
        }
        const std::string& name = names[static_cast<std::size_t>(index - 1)];
        bool give_up = false;
        if (read_chosen(type, yagi::join_directory(directory, name).string(), name, give_up) ||
            give_up) {
            return;
        }
    }
}

bool SkeldoProgram::read_chosen(FileType type, const std::string& path, const std::string& name,
                                bool& give_up) {
    try {
        SkeldoDesign d = type == FileType::Inp ? read_argelon_file(path, st_.table.units_code)
                                               : read_yo_file(path);
        const std::vector<std::string> listing = d.listing;
        adopt(std::move(d), type, name);
        if (type == FileType::Yag) {
            // The file's lines as read, until a key is pressed.
            for (std::size_t i = 0; i < listing.size() && i + 3 <= 24; ++i) {
                print_at(static_cast<int>(i) + 3, 1, listing[i], st_.normal());
            }
            tk_.mouse_show();
            wait_key();
        }
        return true;
    } catch (const yagi::TooManyElementsError&) {
        flash_message(23, 29, kExceedsElements, SkeldoState::prompt());
        give_up = true;
    } catch (const yagi::DesignFileError&) {
        yagi::error_beep(tk_);
        yagi::error_alert(tk_, kLoadingError);
    } catch (const yagi::RunTimeError&) {
        yagi::error_beep(tk_);
        yagi::error_alert(tk_, kLoadingError);
    }
    return false;
}

void SkeldoProgram::load_at_start(const std::string& path) {
    const std::filesystem::path file(path);
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const FileType type = ext == ".YAG" ? FileType::Yag : FileType::Inp;
    SkeldoDesign d =
        type == FileType::Inp ? read_argelon_file(file, st_.table.units_code) : read_yo_file(file);
    // Work in the design's directory, so that Save writes it back where it came from.
    if (file.has_parent_path()) {
        try {
            yagi::change_directory(file.parent_path().string());
        } catch (const yagi::RunTimeError& e) {
            throw yagi::DesignFileError(e.what());
        }
    }
    adopt(std::move(d), type, file.filename().string());
    redraw();
}

void SkeldoProgram::save() {
    st_.help_context = Help::Files;
    yagi::status_cue(tk_, yagi::Cue::HitEsc);
    if (st_.file_type == FileType::None || st_.current_name.empty() || !st_.has_design()) {
        yagi::error_beep(tk_);  // nothing to write back to
        return;
    }
    write_design(st_.current_name, st_.file_type);
}

void SkeldoProgram::save_as_argelon() {
    st_.help_context = Help::Files;
    if (!has_equivalent_lengths(st_.table)) {
        const std::string message(kMustDeriveLengths);
        const int col = static_cast<int>(yagi::round_even(40.0 - yagi::text_length(message) / 2.0));
        flash_message(5, col, message, st_.highlight());
        return;
    }
    file_name_dialog(FileType::Inp);
}

void SkeldoProgram::save_as_yo() {
    st_.help_context = Help::Files;
    if (!st_.has_design()) {
        yagi::error_beep(tk_);
        return;
    }
    file_name_dialog(FileType::Yag);
}

void SkeldoProgram::file_name_dialog(FileType type) {
    const std::string ext = extension_of(type);
    for (;;) {
        st_.help_context = Help::Units;
        const std::string& current = st_.current_name;
        const std::string stem = current.size() > 4 ? current.substr(0, current.size() - 4) : "";
        open_name_window(tk_, "Enter Filename [." + ext + "] ", stem);
        if (!yagi::dialog_loop(tk_)) {
            return;
        }
        const std::string text = tk_.edit_field_text(1);
        tk_.window_close(1);
        if (text.empty() || text.find('/') != std::string::npos) {
            yagi::error_beep(tk_);
            yagi::error_alert(tk_, yagi::save_error_message(yagi::kBadFileName));
            continue;
        }
        // Asked again when the overwrite question was answered NO.
        if (write_design(text + "." + ext, type) != SaveOutcome::Refused) {
            return;
        }
    }
}

bool SkeldoProgram::title_dialog(std::string& title) {
    for (;;) {
        open_name_window(tk_, "Enter Title for YO File:", title);
        if (!yagi::dialog_loop(tk_)) {
            return false;
        }
        const std::string text = tk_.edit_field_text(1);
        tk_.window_close(1);
        if (yo_title_problem(text)) {
            // A title with "HZ" or a comma would not read back as a title.
            yagi::error_beep(tk_);
            yagi::error_alert(tk_, "Title may not hold HZ or a comma");
            continue;
        }
        title = text;
        draw_status_line();
        yagi::status_cue(tk_, yagi::Cue::HitAlt);
        return true;
    }
}

SaveOutcome SkeldoProgram::save_failed(int number) {
    yagi::error_beep(tk_);
    yagi::error_alert(tk_, yagi::save_error_message(number));
    return SaveOutcome::Failed;
}

SaveOutcome SkeldoProgram::write_design(const std::string& name, FileType type) {
    const std::string directory = working_directory();
    if (listed(directory, name, type)) {
        yagi::error_beep(tk_);
        tk_.window_close(1);
        tk_.mouse_show();
        tk_.show_cursor(true);
        if (tk_.alert_box(yagi::AlertStyle::Centred, name + " Exists...Overwrite ?", 11, 20, 13, 60,
                          "YES", "NO") != 1) {
            return SaveOutcome::Refused;
        }
    }
    const std::filesystem::path path = yagi::join_directory(directory, name);
    if (type == FileType::Yag) {
        return write_yo(path.string(), name);
    }
    try {
        write_argelon_file(st_.table, path, tk_.terminal().clock().date_text());
    } catch (const yagi::RunTimeError& e) {
        return save_failed(e.number());
    } catch (const yagi::DesignFileError&) {
        return save_failed(yagi::kUnknownSystemError);  // a value the file cannot hold
    } catch (const std::bad_alloc&) {
        return save_failed(yagi::kOutOfMemory);
    }
    st_.current_name = name;
    st_.file_type = FileType::Inp;
    return SaveOutcome::Saved;
}

SaveOutcome SkeldoProgram::write_yo(const std::string& path, const std::string& name) {
    std::string title = st_.yo.lines.empty() ? std::string() : st_.yo.lines.front();
    if (!title_dialog(title)) {
        return SaveOutcome::Cancelled;
    }
    TaperTable written = st_.table;
    switch_units_for_yo(written);
    YoHeader header = header_for_save(st_, written, title);
    try {
        write_yo_file(written, header, path);
    } catch (const yagi::RunTimeError& e) {
        return save_failed(e.number());
    } catch (const yagi::DesignFileError&) {
        return save_failed(yagi::kUnknownSystemError);  // a value the file cannot hold
    } catch (const std::bad_alloc&) {
        return save_failed(yagi::kOutOfMemory);
    }
    st_.table = std::move(written);
    st_.yo = std::move(header);
    st_.current_name = name;
    st_.file_type = FileType::Yag;
    return SaveOutcome::Saved;
}

}  // namespace skeldo
