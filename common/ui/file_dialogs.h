#pragma once
// The dialogs around design files: the file list and load, the save with its
// overwrite question, the Change DIR window, the one-line error message box and
// the event loop of a one-field dialog. Paths are POSIX paths: no drive, "/"
// separates the parts.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/core/design_file.h"
#include "common/core/design_record.h"
#include "common/ui/status_line.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {

// The most names the file list holds.
constexpr int kMaxListedFiles = 100;

// The one-line message box at rows 7 to 9, centred on the message. Returns the
// answer: 1 for OK, 0 for Escape.
int error_alert(Toolkit& tk, std::string_view message);

// Runs the current window, which holds edit field 1 and push button 1, until
// the text is accepted (true; the window stays open) or Escape cancels (false;
// the window is closed and the cue shows "Hit <ALT>").
bool dialog_loop(Toolkit& tk);

// "No .INP files could be found." with OK, CHANGE DIRECTORY and CANCEL
// (Escape answers 3); the file type in place of INP.
int no_files_alert(Toolkit& tk, std::string_view file_type);

struct FilePick {
    int index = 0;          // 0: nothing was read
    std::string name;       // the chosen file's name
    int answer = 0;         // the no-files alert's answer (2: CHANGE DIRECTORY)
    std::string directory;  // the current directory
};

// Lists the "*.INP" files of the current directory (extension in any case,
// sorted, at most 100) and reads the chosen one into `design`. A file that
// cannot be read shows "Loading error" and the list again. F1 does nothing
// while the picker runs.
FilePick file_picker(Toolkit& tk, DesignRecord& design, ElementLimits limits = kArgelonLimits);

// Save status.
constexpr int kSaveDone = 0;     // written
constexpr int kSaveFailed = 1;   // abandoned after a disk-error message: nothing written
constexpr int kSaveRefused = 2;  // the file exists and was not to be overwritten

// The message for an error number while saving, "Disk error" for any other.
std::string_view save_error_message(int number);

// Writes the design as `file_name` (with its ".INP") in the current directory,
// after asking " Exists...Overwrite ?" when a file of that name is there.
// Closes window 1 before the question; `show_mouse` shows the pointer there.
// Writing is atomic: a failed save leaves an existing file as it was.
int design_save(Toolkit& tk, const std::string& file_name, const DesignRecord& design,
                std::string_view identification, bool show_mouse = false);
// The same for element rows of any count in the units of `units_code`: DORVEK's
// designs may be longer than the 44 elements a design record holds.
int design_save(Toolkit& tk, const std::string& file_name, std::span<const ElementTexts> rows,
                std::string_view units_code, std::string_view identification,
                bool show_mouse = false);

// The message for an error number while changing directory.
std::string_view change_directory_message(int number);

// Drops a trailing "/" (several, too) except for the root.
std::string normalise_directory(std::string_view path);

struct DirectoryChange {
    bool changed = false;
    std::string directory;  // the current directory afterwards
};

// The Change DIR window. `path` is shown for editing (23 columns that scroll,
// up to 255 characters); on acceptance it holds the text as normalised. An
// empty entry is an error ("Something screwed up!") in ARGELON and SKELDO and
// ends the dialog in DORVEK. After a change the window closes,
// `redraw_status_line` runs and the cue shows "Hit <ALT>".
DirectoryChange change_directory(Toolkit& tk, std::string& path, Program program,
                                 const std::function<void()>& redraw_status_line);

}  // namespace yagi
