#pragma once
// The one keyboard editor for every typed value: numbers, file names, yes/no
// answers and single keys.
#include <string>
#include <string_view>

#include "platform/toolkit/toolkit.h"

namespace yagi {

// Allowed-character sets.
constexpr std::string_view kNumberChars = "0123456789.-";
constexpr std::string_view kFileNameChars =
    "0123456789-(){}@#$%^&!_~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// ARGELON's file-name set: the same characters, letters first.
constexpr std::string_view kLetterFirstFileNameChars =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-(){}@#$%^&!_~";
constexpr std::string_view kAnswerChars = "YNyn";

// Single-character results.
constexpr std::string_view kEscapeText = "\x1b";
constexpr std::string_view kEnterText = "\r";

// What a field is: its maximum length (<= 0 reads one key; longer ones edit),
// the allowed characters and, for a numeric field, the decimals of the mask its
// old value is shown with ((8 - decimals) "#", ".", decimals "#").
struct FieldSpec {
    int max_length = 0;
    std::string_view allowed;
    int decimals = 0;
};

// How a field ended.
enum class FieldEnd {
    // Enter on a typed text, or on an untouched field (the old text is kept);
    // in single-key mode an allowed key. `text` holds it, letters upper case.
    Typed,
    // Escape, a right click, an Alt+letter key or F12 (left for the menu bar to
    // read) or a click on the menu row (the click is left for the menu bar, the
    // cursor on row 1).
    Escape,
    // Enter with nothing usable: a numeric field without an old value left empty
    // or 0; Enter or a left click in single-key mode.
    Enter,
    // A navigation key of a numeric field longer than 2: `text` holds its letter
    // (Del "S", Up "H", Down "P", Left "K", Right "M", Home "G", PgUp "I",
    // PgDn "Q", End "O").
    Navigate,
    // A nine-character field: a click elsewhere; row and col tell the clicked
    // row and its menu column.
    MenuClick,
};

struct FieldResult {
    FieldEnd end = FieldEnd::Escape;
    std::string text;
    // The field's row and first column (taken from the cursor), or the click of
    // a MenuClick.
    int row = 0;
    int col = 0;

    bool escaped() const { return end == FieldEnd::Escape; }
    bool typed() const { return end == FieldEnd::Typed; }
    // The result as one text: the entry, "\x1b", "\r", the navigation letter or "R".
    std::string code() const;
};

// Edits `text`, starting at the cursor. Fore and back are the work-area colours
// set again on return.
FieldResult field_input(Toolkit& tk, const FieldSpec& field, std::string_view text, int fore,
                        int back);

}  // namespace yagi
