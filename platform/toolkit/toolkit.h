#pragma once
// The text-mode window, menu and mouse toolkit the programs call: framed windows
// with shadows that give back the screen under them, text printing inside them,
// push buttons, check boxes, option buttons and edit fields with their event
// loop, the alert box, the list box, the menu bar on row 1 with its pull-downs
// and shortcut keys, and the mouse operations.
//
// Coordinates are 1-based screen cells. A window is given by its interior
// corners; every other window operation takes coordinates inside the frame.
// All state lives in the Toolkit object, which draws on one Terminal.
#include <array>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/terminal.h"

namespace yagi {

// Kinds of button_open.
enum ButtonKind : int {
    kPushButton = 1,
    kCheckBox = 2,
    kOptionButton = 3,
    kClickArea = 4,
    kVerticalScrollBar = 6,
    kHorizontalScrollBar = 7,
};

// What window_do saw: the event code dialog_event reports.
enum class DialogCode : int {
    None = 0,
    Button = 1,  // a button was pressed (dialog_event().button says which)
    Field = 2,   // a field was selected (dialog_event().field says which)
    Enter = 6,
    Tab = 7,
    ShiftTab = 8,
    Escape = 9,
    Up = 10,
    Down = 11,
    Left = 12,
    Right = 13,
    Space = 14,
    Home = 16,
    End = 17,
    PgUp = 18,
    PgDn = 19,
};

// The last event of window_do: its code and the button or field concerned.
struct DialogEvent {
    DialogCode code = DialogCode::None;
    int button = 0;
    int field = 0;
};

// What menu_check reads: the chosen menu, the chosen item, or whether a choice
// is pending.
enum class MenuCheck : int { Menu = 0, Item = 1, Pending = 2 };

// Menu item states of menu_set_item and menu_item_state.
enum MenuState : int { kItemAbsent = -1, kItemGreyed = 0, kItemEnabled = 1, kItemChecked = 2 };

enum class Border : int { None = 0, Single = 1, Double = 2 };

// How a window looks and behaves; the defaults are what nearly every window of
// the programs uses: black on grey, bright white highlight, a single frame.
// Movable, closable and sizable windows are not offered: the flags are kept for
// callers that state them, and the toolkit draws every window the same way.
struct WindowStyle {
    int text_fore = 0;
    int text_back = 7;
    int frame_fore = 0;
    int frame_back = 7;
    int highlight = 15;
    bool movable = false;
    bool closable = false;
    bool sizable = false;
    bool modal = true;
    Border border = Border::Single;
};

// Text alignment of an alert box: style 1 aligns the lines left, any other
// style centres them.
enum class AlertStyle : int { LeftAligned = 1, Centred = 4 };

class Toolkit {
  public:
    static constexpr int kMaxWindows = 10;
    static constexpr int kMaxButtons = 50;
    static constexpr int kMaxFields = 20;
    static constexpr int kMaxFieldLength = 255;
    static constexpr int kMaxMenus = 10;
    static constexpr int kMaxItems = 20;
    static constexpr int kMaxShortcuts = 25;
    // Pull-down characters: the check mark in front of a checked item.
    static constexpr int kCheckMark = 175;

    explicit Toolkit(Terminal& terminal);

    Terminal& terminal() { return term_; }
    Screen& screen() { return term_.screen(); }

    // --- The text screen outside windows (cursor, colours, printing).
    void locate(int row, int col);
    void color(int fore, int back);
    int fore() const { return fore_; }
    int back() const { return back_; }
    // Prints at the cursor in the current colours; the cursor moves behind the text.
    void print(std::string_view text);
    void print_at(int row, int col, std::string_view text);
    // Clears the whole screen in the current colours, cursor to (1, 1).
    void cls();
    void show_cursor(bool visible) { term_.show_cursor(visible); }

    // --- Windows.
    // Frees every window, button and edit-field slot.
    void window_init();
    // Opens window `handle` (1-10) with interior rows row1..row2 and columns
    // col1..col2. Refused (false) unless row1 > 2, col1 > 1, row2 < 25, col2 < 80
    // and the corners are in order. Opening an open handle closes it first.
    bool window_open(int handle, int row1, int col1, int row2, int col2,
                     std::string_view title = {}, const WindowStyle& style = {});
    // Gives back the screen under the window and drops its buttons and fields;
    // handle 0 closes every window.
    void window_close(int handle);
    int current_window() const;
    bool window_is_open(int handle) const;
    void window_locate(int row, int col);
    // Modes: 1 cut at the right edge, 2 wrap, 3 word wrap, 4 centred on the
    // row; negative: the cursor stays on the line behind the text.
    void window_print(int mode, std::string_view text);
    void window_line(int row);
    void window_box(int row1, int col1, int row2, int col2);

    // --- Buttons and edit fields of the current window.
    // Push buttons show "< text >" (state 0 greyed, 1 normal, 2 default); check
    // boxes "[ ] "/"[X] " and option buttons "( ) "/"(*) " (state 0 off, 1 on).
    void button_open(int handle, int state, std::string_view text, int row1, int col1, int row2,
                     int col2, int kind);
    void button_set_state(int handle, int state);
    int button_state(int handle) const;
    // fore == back == 0 means the window's text colours. The field shows
    // `visible` columns and scrolls; it takes up to `max_length` characters
    // (at most 255).
    void edit_field_open(int handle, std::string_view text, int row, int col, int fore, int back,
                         int visible, int max_length);
    std::string edit_field_text(int handle) const;

    // Handles one key or mouse event with the focus on button `start_button`
    // (or, when that is 0, on field `start_field`).
    void window_do(int start_button, int start_field);
    DialogEvent dialog_event() const { return event_; }

    // A modal box; interior rows row1..row2 hold the text lines ("|" separates
    // them; style 1 left-aligned, otherwise centred), the separator on row2 - 1
    // and the buttons on row2. One "OK" button when all three texts are empty.
    // Returns the button number 1-3; Escape returns the number of a "CANCEL"
    // button, or 0 without one.
    int alert_box(AlertStyle style, std::string_view text, int row1, int col1, int row2, int col2,
                  std::string_view button1 = {}, std::string_view button2 = {},
                  std::string_view button3 = {});
    // A modal scrolling list of the first `count` items, `width` columns wide,
    // with "OK" and "Cancel". Returns the chosen index (1-based) or 0.
    int list_box(const std::vector<std::string>& items, int count, int width);

    // --- The menu bar on row 1.
    void menu_init();
    // Bar and pull-down colours: normal fore and back, access-key fore, greyed
    // fore, selected fore and back, selected access-key fore.
    void menu_colours(int fore, int back, int access_fore, int greyed_fore, int selected_fore,
                      int selected_back, int selected_access_fore);
    // Item 0 is the menu's title. Access position counts from 1 (0: none).
    // An item text "-" is a separator.
    void menu_set_item(int menu, int item, int state, std::string_view text, int access_position);
    // A title state shows on the bar at the next menu_show.
    void menu_item_state(int menu, int item, int state);
    int menu_item_state(int menu, int item) const;
    // Binds a key to an item (replacing the item's previous key); keys::kNone
    // leaves the item without a shortcut.
    void shortcut_key_set(Key key, int menu, int item);
    void menu_preprocess();
    void menu_show();
    // The main loop's key reader: waits for one key or mouse event. Alt+letter
    // opens the menu whose access key it is, F12 or a click on row 1 opens the
    // bar; a shortcut key of an enabled item chooses it. Returns the key read
    // (an empty Key for a mouse event).
    Key menu_inkey();
    // Menu: the chosen menu; Item: the chosen item; Pending: 1 while a choice is
    // pending. Reading the menu or the item takes the choice.
    int menu_check(MenuCheck what);
    // Title column of a menu on the bar (after menu_preprocess), 0 when absent.
    int menu_title_column(int menu) const;

    // --- Mouse. Without a mouse these do nothing and the poll reports nothing.
    void mouse_show() { mouse_visible_ = true; }
    void mouse_hide() { mouse_visible_ = false; }
    bool mouse_visible() const { return mouse_visible_; }
    void mouse_border(int row1, int col1, int row2, int col2);
    // Pointer cell (kept inside the border) and buttons.
    MouseEvent mouse_poll() const;
    // A terminal reports no shift flags: every bit reads 0. Alt reaches the
    // programs as Alt+letter keys instead.
    int shift_state(int bit) const;

  private:
    struct Button {
        bool open = false;
        int state = 1;
        std::string text;
        int row1 = 0, col1 = 0, row2 = 0, col2 = 0;  // screen cells
        int kind = kPushButton;
    };
    struct Field {
        bool open = false;
        std::u32string text;
        int row = 0, col = 0;  // screen cell of the first visible column
        int fore = 0, back = 0;
        int visible = 1;
        int max_length = 1;
        int cursor = 0;  // insertion point, 0..size
        int scroll = 0;  // first character shown
    };
    struct Window {
        bool open = false;
        int handle = 0;  // 0 for the toolkit's own boxes
        int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        int text_fore = 0, text_back = 7, frame_fore = 0, frame_back = 7, highlight = 15;
        Border border = Border::Single;
        // The screen under the frame and shadow, rows save_row1.. and columns save_col1..
        int save_row1 = 0, save_col1 = 0, save_row2 = 0, save_col2 = 0;
        std::vector<Cell> saved;
        int cursor_row = 1, cursor_col = 1;
        bool cursor_visible = false;
        std::array<Button, kMaxButtons + 1> buttons{};
        std::array<Field, kMaxFields + 1> fields{};
    };
    struct MenuItem {
        int state = kItemAbsent;
        std::string text;
        int access = 0;
    };
    struct Menu {
        std::array<MenuItem, kMaxItems + 1> items{};  // 0 = title
        int column = 0;                               // title column on the bar
    };
    struct Shortcut {
        Key key;
        int menu = 0;
        int item = 0;
    };
    struct Rect {
        int row1, col1, row2, col2;
    };

    // windows.cpp
    Window* open_window(int handle, Rect interior, const WindowStyle& style,
                        std::string_view title);
    void close_window(Window& w);
    // Closes and forgets one of the toolkit's own boxes.
    void discard_window(Window* w);
    Window* top_window();
    const Window* top_window() const;
    Window* find_window(int handle);
    const Window* find_window(int handle) const;
    Rect interior() const;
    void draw_separator(const Window& w, int screen_row);
    // controls.cpp
    void draw_button(const Window& w, const Button& b, bool focused);
    void draw_field(const Field& f, bool focused);
    int count_buttons() const;
    int count_fields() const;
    DialogCode field_key(Field& f, const Key& k);
    DialogCode mouse_event(Window& w, const MouseEvent& m);
    DialogCode dialog_key(const Key& k, Button* focus_button, Field* focus_field);
    void redraw_dialog(const Window& w, const Button* focus_button, const Field* focus_field);
    // menu_bar.cpp
    bool item_selectable(int menu, int item) const;
    bool title_enabled(int menu) const;
    int menu_at_column(int col) const;
    int menu_for_access(char letter) const;
    int next_menu(int menu, int step) const;
    // An open pull-down: its menu, the items on its rows and the selected row
    // (-1 when no item can be chosen).
    struct Pulldown {
        int menu = 0;
        std::vector<int> rows;
        int sel = -1;
    };
    // What an event in a pull-down leads to: nothing yet, the bar closed, an
    // item chosen (`value` the item) or another menu opened (`value` the menu).
    struct MenuStep {
        enum Kind { Stay, Close, Chosen, Open } kind = Stay;
        int value = 0;
    };
    int run_menu(int menu);
    Pulldown open_pulldown(int menu) const;
    void move_selection(Pulldown& p, int step) const;
    MenuStep pulldown_key(Pulldown& p, const Key& k) const;
    MenuStep pulldown_click(const Pulldown& p, const MouseEvent& m) const;
    // The item whose access key is `ch`, 0 when none can be chosen.
    int item_for_access(const Pulldown& p, char32_t ch) const;
    Rect pulldown_rect(int menu) const;
    void draw_pulldown(int menu, int selected);
    void draw_title(int menu, bool selected);
    void draw_menu_text(int row, int col, const std::string& text, int access, int fore, int back,
                        int access_fore);
    void choose(int menu, int item);
    // The shortcut of an enabled item bound to the key, nullptr when none.
    const Shortcut* shortcut_for(const Key& k) const;

    Terminal& term_;
    int fore_ = 7;
    int back_ = 0;
    std::list<Window> windows_;  // open windows, the current one last (stable addresses)

    DialogEvent event_;

    std::array<Menu, kMaxMenus + 1> menus_{};
    std::vector<Shortcut> shortcuts_;
    std::array<int, 7> menu_colours_{0, 7, 4, 8, 15, 0, 12};
    int chosen_menu_ = 0;
    int chosen_item_ = 0;
    bool pending_ = false;

    bool mouse_visible_ = false;
    Rect mouse_limits_{1, 1, kScreenRows, kScreenCols};
};

}  // namespace yagi
