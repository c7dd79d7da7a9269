// The Files menu: Load, New Design, Save, Save As, Change Directory.
#include <filesystem>

#include "argelon/design/version.h"
#include "argelon/ui/program.h"
#include "common/ui/field_input.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/directory.h"
#include "platform/system/run_time_error.h"

namespace argelon {

void ArgelonProgram::load_design() {
    st_.help_context = Help::Files;
    const yagi::FilePick pick = yagi::file_picker(tk_, st_.design, yagi::kArgelonLimits);
    st_.reset_analysis();
    if (pick.index == 0) {
        if (pick.answer == 2) {
            change_directory();
        }
        return;
    }
    after_load();
}

void ArgelonProgram::load_at_start(const std::string& path) {
    yagi::DesignRecord design = yagi::read_design(path, yagi::kArgelonLimits, st_.design);
    const std::filesystem::path file(path);
    design.file_name = file.filename().string();
    // Work in the design's directory, so that Save writes it back where it came from.
    if (file.has_parent_path()) {
        try {
            yagi::change_directory(file.parent_path().string());
        } catch (const yagi::RunTimeError& e) {
            throw yagi::DesignFileError(e.what());
        }
        draw_status_line();
    }
    st_.design = std::move(design);
    st_.reset_analysis();
    after_load();
    refresh_screen();
}

void ArgelonProgram::after_load() {
    st_.help_context = Help::General;
    yagi::set_units(st_.design, st_.design.units_code);
    st_.table_shown = true;
    edit_dimensions();
}

void ArgelonProgram::new_design() {
    st_.help_context = Help::None;
    const std::string text = "Use Dimensions in " + yagi::padded_menu_text(*st_.design.units);
    const int answer =
        tk_.alert_box(yagi::AlertStyle::Centred, text, 9, 20, 11, 60, "OK", "CHANGE", "CANCEL");
    if (answer == 2) {
        yagi::clear_element_table(st_.design);
        st_.table_shown = false;
        st_.reset_analysis();
        return;
    }
    if (answer != 1) {
        return;
    }
    start_new_design();
}

void ArgelonProgram::save_design() {
    st_.help_context = Help::Files;
    if (st_.design.file_name.empty()) {
        return;
    }
    yagi::design_save(tk_, st_.design.file_name, st_.design, kFileIdentification, true);
}

void ArgelonProgram::save_design_as() {
    st_.help_context = Help::Files;
    const yagi::FieldResult name =
        prompt_box("Enter Filename [.INP] ", 8, yagi::kLetterFirstFileNameChars, "");
    if (!name.typed() || name.text.empty()) {
        return;
    }
    const std::string file_name = name.text + ".INP";
    if (yagi::design_save(tk_, file_name, st_.design, kFileIdentification, true) ==
        yagi::kSaveDone) {
        st_.design.file_name = file_name;
    }
}

void ArgelonProgram::change_directory() {
    std::string path = yagi::current_directory();
    yagi::change_directory(tk_, path, yagi::Program::Argelon, [this] { draw_status_line(); });
    st_.help_context = Help::Files;
}

}  // namespace argelon
