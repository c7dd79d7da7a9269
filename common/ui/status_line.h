#pragma once
// Screen furniture around the toolkit's windows: the key hint in the middle of
// the bottom row, the refusal beep, the file count and the bottom status line
// with the program's banner and the current directory.
#include <string>
#include <string_view>

#include "platform/toolkit/toolkit.h"

namespace yagi {

// The work-area foreground of all three programs (bright white).
constexpr int kWorkFore = 15;

enum class Program { Argelon, Skeldo, Dorvek };

// "ARGELON 3.11  9/91     <F1> Help" and the others.
std::string_view program_banner(Program program);

// The key hint at row 25, column 37. Any other number (Cue::Unchanged, or a
// value cast from an int outside 0-4) prints nothing and leaves the old hint.
enum class Cue : int {
    Blank = 0,    // nine blanks
    HitEsc = 1,   // "Hit <ESC>"
    HitAlt = 2,   // "Hit <ALT>"
    UseTab = 3,   // "Use <TAB>"
    Working = 4,  // ">WORKING<"
    Unchanged = 5,
};
void status_cue(Toolkit& tk, Cue cue);

// The refusal sound: the terminal bell.
void error_beep(Toolkit& tk);

// Number of files matching a path pattern such as "/home/x/*.INP" or "*.INP".
int file_count(std::string_view pattern);

// First column of the directory text on the status line; a longer path is
// shortened at its left so that banner and cue stay whole.
constexpr int kDirectoryTextColumn = 47;

// "DIR " + arrow + " " + path, shortened at the left with an ellipsis to fit
// columns kDirectoryTextColumn..79.
std::string directory_text(std::string_view path);

// Draws row 25 (banner from column 2, directory text ending in column 79 in the
// accent colour) and returns the current directory it shows.
std::string status_line(Toolkit& tk, Program program, int accent);
// The same with a banner of the caller's own.
std::string status_line(Toolkit& tk, std::string_view banner, int accent);

}  // namespace yagi
