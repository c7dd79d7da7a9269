#include "platform/terminal/narrow_glyph.h"

#include <algorithm>
#include <iterator>

namespace yagi {

namespace {

struct Mapping {
    char32_t ch;
    char letter;  // line-drawing letter, 0 for none
    char plain;
};

// Sorted by character. Double and mixed lines take the single line's letter:
// the line-drawing sets have single lines only.
constexpr Mapping kMappings[] = {
    {U'\u00A0', 0, ' '},   {U'\u00A1', 0, '!'},   {U'\u00A2', 0, 'c'},   {U'\u00A3', '}', 'L'},
    {U'\u00A5', 0, 'Y'},   {U'\u00A7', 0, 'S'},   {U'\u00AA', 0, 'a'},   {U'\u00AB', 0, '<'},
    {U'\u00AC', 0, '-'},   {U'\u00B0', 'f', 'o'}, {U'\u00B1', 'g', '+'}, {U'\u00B2', 0, '2'},
    {U'\u00B5', 0, 'u'},   {U'\u00B6', 0, 'P'},   {U'\u00B7', '~', '.'}, {U'\u00BA', 0, 'o'},
    {U'\u00BB', 0, '>'},   {U'\u00BC', 0, '/'},   {U'\u00BD', 0, '/'},   {U'\u00BF', 0, '?'},
    {U'\u00C4', 0, 'A'},   {U'\u00C5', 0, 'A'},   {U'\u00C6', 0, 'A'},   {U'\u00C7', 0, 'C'},
    {U'\u00C9', 0, 'E'},   {U'\u00D1', 0, 'N'},   {U'\u00D6', 0, 'O'},   {U'\u00DC', 0, 'U'},
    {U'\u00DF', 0, 's'},   {U'\u00E0', 0, 'a'},   {U'\u00E1', 0, 'a'},   {U'\u00E2', 0, 'a'},
    {U'\u00E4', 0, 'a'},   {U'\u00E5', 0, 'a'},   {U'\u00E6', 0, 'a'},   {U'\u00E7', 0, 'c'},
    {U'\u00E8', 0, 'e'},   {U'\u00E9', 0, 'e'},   {U'\u00EA', 0, 'e'},   {U'\u00EB', 0, 'e'},
    {U'\u00EC', 0, 'i'},   {U'\u00ED', 0, 'i'},   {U'\u00EE', 0, 'i'},   {U'\u00EF', 0, 'i'},
    {U'\u00F1', 0, 'n'},   {U'\u00F2', 0, 'o'},   {U'\u00F3', 0, 'o'},   {U'\u00F4', 0, 'o'},
    {U'\u00F6', 0, 'o'},   {U'\u00F7', 0, '/'},   {U'\u00F9', 0, 'u'},   {U'\u00FA', 0, 'u'},
    {U'\u00FB', 0, 'u'},   {U'\u00FC', 0, 'u'},   {U'\u00FF', 0, 'y'},   {U'\u0192', 0, 'f'},
    {U'\u0393', 0, 'G'},   {U'\u0398', 0, 'O'},   {U'\u03A3', 0, 'S'},   {U'\u03A6', 0, 'F'},
    {U'\u03A9', 0, 'O'},   {U'\u03B1', 0, 'a'},   {U'\u03B4', 0, 'd'},   {U'\u03B5', 0, 'e'},
    {U'\u03C0', '{', 'p'}, {U'\u03C3', 0, 's'},   {U'\u03C4', 0, 't'},   {U'\u03C6', 0, 'f'},
    {U'\u2022', '~', 'o'}, {U'\u203C', 0, '!'},   {U'\u207F', 0, 'n'},   {U'\u20A7', 0, 'P'},
    {U'\u2190', ',', '<'}, {U'\u2191', '-', '^'}, {U'\u2192', '+', '>'}, {U'\u2193', '.', 'v'},
    {U'\u2194', 0, '-'},   {U'\u2195', 0, '|'},   {U'\u21A8', 0, '|'},   {U'\u2219', '~', '.'},
    {U'\u221A', 0, 'v'},   {U'\u221E', 0, '8'},   {U'\u221F', 0, 'L'},   {U'\u2229', 0, 'n'},
    {U'\u2248', 0, '~'},   {U'\u2260', '|', '#'}, {U'\u2261', 0, '='},   {U'\u2264', 'y', '<'},
    {U'\u2265', 'z', '>'}, {U'\u2302', 0, '^'},   {U'\u2310', 0, '-'},   {U'\u2320', 0, '|'},
    {U'\u2321', 0, '|'},   {U'\u2500', 'q', '-'}, {U'\u2502', 'x', '|'}, {U'\u250C', 'l', '+'},
    {U'\u2510', 'k', '+'}, {U'\u2514', 'm', '+'}, {U'\u2518', 'j', '+'}, {U'\u251C', 't', '+'},
    {U'\u2524', 'u', '+'}, {U'\u252C', 'w', '+'}, {U'\u2534', 'v', '+'}, {U'\u253C', 'n', '+'},
    {U'\u2550', 'q', '='}, {U'\u2551', 'x', '|'}, {U'\u2552', 'l', '+'}, {U'\u2553', 'l', '+'},
    {U'\u2554', 'l', '+'}, {U'\u2555', 'k', '+'}, {U'\u2556', 'k', '+'}, {U'\u2557', 'k', '+'},
    {U'\u2558', 'm', '+'}, {U'\u2559', 'm', '+'}, {U'\u255A', 'm', '+'}, {U'\u255B', 'j', '+'},
    {U'\u255C', 'j', '+'}, {U'\u255D', 'j', '+'}, {U'\u255E', 't', '+'}, {U'\u255F', 't', '+'},
    {U'\u2560', 't', '+'}, {U'\u2561', 'u', '+'}, {U'\u2562', 'u', '+'}, {U'\u2563', 'u', '+'},
    {U'\u2564', 'w', '+'}, {U'\u2565', 'w', '+'}, {U'\u2566', 'w', '+'}, {U'\u2567', 'v', '+'},
    {U'\u2568', 'v', '+'}, {U'\u2569', 'v', '+'}, {U'\u256A', 'n', '+'}, {U'\u256B', 'n', '+'},
    {U'\u256C', 'n', '+'}, {U'\u2580', 0, '#'},   {U'\u2584', 0, '#'},   {U'\u2588', '0', '#'},
    {U'\u258C', 0, '#'},   {U'\u2590', 0, '#'},   {U'\u2591', 'a', ':'}, {U'\u2592', 'a', '#'},
    {U'\u2593', 'h', '#'}, {U'\u25A0', 0, '#'},   {U'\u25AC', 0, '-'},   {U'\u25B2', '-', '^'},
    {U'\u25BA', '+', '>'}, {U'\u25BC', '.', 'v'}, {U'\u25C4', ',', '<'}, {U'\u25CB', 0, 'o'},
    {U'\u25D8', 0, '#'},   {U'\u25D9', 0, '#'},   {U'\u263A', 0, 'o'},   {U'\u263B', 0, 'o'},
    {U'\u263C', 0, '*'},   {U'\u2640', 0, 'o'},   {U'\u2642', 0, 'o'},   {U'\u2660', 0, '*'},
    {U'\u2663', 0, '*'},   {U'\u2665', 0, '*'},   {U'\u2666', '`', '*'}, {U'\u266A', 0, 'd'},
    {U'\u266B', 0, 'd'}};

const Mapping* find_mapping(char32_t ch) {
    const auto* it = std::lower_bound(std::begin(kMappings), std::end(kMappings), ch,
                                      [](const Mapping& m, char32_t c) { return m.ch < c; });
    return it != std::end(kMappings) && it->ch == ch ? it : nullptr;
}

}  // namespace

char line_drawing_letter(char32_t ch) {
    const Mapping* m = find_mapping(ch);
    return m == nullptr ? 0 : m->letter;
}

char plain_stand_in(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F)
        return static_cast<char>(ch);
    const Mapping* m = find_mapping(ch);
    return m == nullptr ? '?' : m->plain;
}

Glyph choose_glyph(char32_t ch, bool locale_can_write, bool has_line_drawing) {
    if (locale_can_write)
        return WideGlyph{ch};
    if (has_line_drawing) {
        if (const char letter = line_drawing_letter(ch); letter != 0)
            return LineDrawingGlyph{letter};
    }
    return PlainGlyph{plain_stand_in(ch)};
}

}  // namespace yagi
