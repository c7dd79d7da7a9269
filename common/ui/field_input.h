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

// Edits `text` in place. The field starts at the cursor: row and col are set
// from it (col is the column of the field's first character). A maximum length
// <= 0 reads one key; a longer one edits. Decimals sets the mask of a numeric
// field's old value ((8 - decimals) "#", ".", decimals "#"). Fore and back are
// the colours set again on return.
//
// The text on return: what was typed (letters upper case); the old text when
// Enter is pressed on an untouched field; "\r" when nothing usable was entered
// in a numeric field without an old value; "\x1b" for Escape, a right click,
// an Alt+letter key or F12 (that key is left for the menu bar to read) or a
// click on the menu row (the click is left for the menu bar, the cursor on
// row 1); for numeric fields longer than 2 a navigation letter (Del "S",
// Up "H", Down "P", Left "K", Right "M", Home "G", PgUp "I", PgDn "Q", End "O");
// in a nine-character field "R" for a click elsewhere, with row and col set to
// the clicked row and its menu column.
void field_input(Toolkit& tk, int& row, int& col, int max_length, std::string_view allowed,
                 std::string& text, int decimals, int fore, int back);

}  // namespace yagi
