#include "common/ui/file_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <new>

#include "common/core/number_text.h"
#include "platform/system/clock.h"
#include "platform/system/directory.h"
#include "platform/system/os_error.h"

namespace yagi {

namespace {

// Switches F1 trapping off for the guard's life; on again afterwards.
class HelpOff {
  public:
    explicit HelpOff(Terminal& t) : t_(t) { t_.set_help_trap(false); }
    ~HelpOff() { t_.set_help_trap(true); }
    HelpOff(const HelpOff&) = delete;
    HelpOff& operator=(const HelpOff&) = delete;

  private:
    Terminal& t_;
};

std::string read_directory() {
    try {
        return current_directory();
    } catch (const RunTimeError&) {
        return ".";
    }
}

}  // namespace

int error_alert(Toolkit& tk, std::string_view message) {
    const std::string t = "  " + std::string(message) + " |";
    const int h = static_cast<int>(round_even(text_length(t) / 2.0));
    return tk.alert_box(yagi::AlertStyle::LeftAligned, t, 7, 39 - h, 9, h + 41);
}

bool dialog_loop(Toolkit& tk) {
    int button = 0;
    for (;;) {
        tk.window_do(button, button == 0 ? 1 : 0);
        switch (tk.dialog_event().code) {
            case yagi::DialogCode::Button:
            case yagi::DialogCode::Enter:
                return true;
            case yagi::DialogCode::Field:
                button = 0;
                break;
            case yagi::DialogCode::Tab:
            case yagi::DialogCode::ShiftTab:
                button = button == 0 ? 1 : 0;
                break;
            case yagi::DialogCode::Escape:
                tk.window_close(1);
                status_cue(tk, Cue::HitAlt);
                return false;
            case yagi::DialogCode::Space:
                if (button != 0)
                    return true;
                break;
            default:
                break;
        }
    }
}

int no_files_alert(Toolkit& tk, std::string_view file_type) {
    const std::string text = "No ." + std::string(file_type) + " files could be found.";
    return tk.alert_box(yagi::AlertStyle::Centred, text, 10, 10, 12, 70, "OK", "CHANGE DIRECTORY",
                        "CANCEL");
}

FilePick file_picker(Toolkit& tk, DesignRecord& design, ElementLimits limits) {
    HelpOff help_off(tk.terminal());
    FilePick pick;
    pick.directory = read_directory();
    std::vector<std::string> names = list_files(pick.directory, "*.INP");
    if (names.empty()) {
        tk.show_cursor(true);
        status_cue(tk, Cue::UseTab);
        pick.answer = no_files_alert(tk, "INP");
        tk.window_close(1);
        return pick;
    }
    for (;;) {
        if (names.size() > static_cast<std::size_t>(kMaxListedFiles)) {
            names.resize(static_cast<std::size_t>(kMaxListedFiles));
        }
        status_cue(tk, Cue::UseTab);
        const int index = tk.list_box(names, static_cast<int>(names.size()), 14);
        if (index == 0)
            return pick;
        const std::string& name = names[static_cast<std::size_t>(index - 1)];
        try {
            design = read_design(join_directory(pick.directory, name), limits, design);
            design.file_name = name;
            pick.index = index;
            pick.name = name;
            return pick;
        } catch (const DesignFileError&) {
            error_beep(tk);
            error_alert(tk, "Loading error");
        } catch (const RunTimeError&) {
            error_beep(tk);
            error_alert(tk, "Loading error");
        }
        names = list_files(pick.directory, "*.INP");
        if (names.empty())
            return pick;  // nothing left to choose from
    }
}

std::string_view save_error_message(int number) {
    switch (number) {
        case 52:
        case 64:
            return "Bad filename";
        case 71:
            return "Disk not ready";
        case 72:
            return "Disk media error";
        case 75:
            return "Path/file access error";
        case 61:
            return "Disk full";
        default:
            return "Disk error";
    }
}

namespace {

// The design file's reason ("element 3 length (1E+20) is too large for a design
// file") as the message box shows it: a capital first and no wider than the screen.
std::string value_error_message(std::string text) {
    constexpr std::size_t kWidest = 74;
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    if (text.size() > kWidest)
        text = text.substr(0, kWidest - 3) + "...";
    return text;
}

}  // namespace

int design_save(Toolkit& tk, const std::string& file_name, const DesignRecord& design,
                std::string_view identification, bool show_mouse) {
    const auto n = static_cast<std::size_t>(std::clamp(design.n, 0, kMaxElements));
    return design_save(tk, file_name, std::span<const ElementTexts>(design.elements.data(), n),
                       design.units_code, identification, show_mouse);
}

int design_save(Toolkit& tk, const std::string& file_name, std::span<const ElementTexts> rows,
                std::string_view units_code, std::string_view identification, bool show_mouse) {
    const std::string directory = read_directory();
    bool exists = false;
    for (const std::string& name : list_files(directory, "*.INP")) {
        if (name == file_name) {
            exists = true;
            break;
        }
    }
    if (exists) {
        error_beep(tk);
        const std::string question = file_name + " Exists...Overwrite ?";
        tk.window_close(1);
        if (show_mouse)
            tk.mouse_show();
        tk.show_cursor(true);
        if (tk.alert_box(yagi::AlertStyle::Centred, question, 11, 20, 13, 60, "YES", "NO") != 1)
            return kSaveRefused;
    }
    std::string message;
    try {
        write_design_rows(rows, units_code, join_directory(directory, file_name), identification,
                          tk.terminal().clock().date_text(), tk.terminal().file_system());
        return kSaveDone;
    } catch (const RunTimeError& e) {
        message = save_error_message(e.number());
    } catch (const DesignFileError& e) {
        // A value the file cannot hold: nothing was written; say which one.
        message = value_error_message(e.what());
    } catch (const std::bad_alloc&) {
        message = save_error_message(kOutOfMemory);
    }
    error_beep(tk);
    error_alert(tk, message);
    return kSaveFailed;
}

std::string_view change_directory_message(int number) {
    switch (number) {
        case 7:
            return "Insufficient Memory";
        case 57:
            return "Device I/O error";
        case 75:
        case 76:
            return "Path/File access error";
        case 68:
            return "Device unavailable";
        case 71:
            return "Disk not ready";
        default:
            return "Something screwed up!";
    }
}

std::string normalise_directory(std::string_view path) {
    std::string p(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

DirectoryChange change_directory(Toolkit& tk, std::string& path, Program program,
                                 const std::function<void()>& redraw_status_line) {
    constexpr std::string_view kScrewedUp = "Something screwed up!";
    for (;;) {
        status_cue(tk, Cue::HitEsc);
        tk.window_open(1, 8, 20, 15, 60, "Change DIR");
        tk.window_locate(2, 4);
        tk.window_print(4, "Enter new drive/directory specs.:");
        tk.window_box(3, 4, 5, 38);
        tk.edit_field_open(1, path, 4, 5, 0, 0, 23, Toolkit::kMaxFieldLength);
        tk.window_line(7);
        tk.button_open(1, 2, "OK", 8, 17, 0, 0, kPushButton);
        if (!dialog_loop(tk))
            return DirectoryChange{false, read_directory()};

        path = tk.edit_field_text(1);
        if (program == Program::Dorvek && path.empty()) {
            tk.window_close(1);
            return DirectoryChange{false, read_directory()};
        }
        path = normalise_directory(path);
        int number = kUnknownSystemError;
        try {
            if (!path.empty()) {
                ::yagi::change_directory(path);
                tk.window_close(1);
                if (redraw_status_line)
                    redraw_status_line();
                status_cue(tk, Cue::HitAlt);
                return DirectoryChange{true, read_directory()};
            }
        } catch (const RunTimeError& e) {
            number = e.number();
        } catch (const std::bad_alloc&) {
            number = kOutOfMemory;
        }
        tk.window_close(1);
        const std::string_view message = change_directory_message(number);
        error_beep(tk);
        tk.show_cursor(true);
        const int answer = error_alert(tk, message);
        if (program == Program::Dorvek && message == kScrewedUp && answer == 0) {
            return DirectoryChange{false, read_directory()};
        }
    }
}

}  // namespace yagi
