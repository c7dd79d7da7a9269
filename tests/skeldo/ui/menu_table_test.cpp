#include "skeldo/ui/menu_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace skeldo {
namespace {

using yagi::keys::function_key;

int state_of(const std::vector<MenuEntry>& m, int menu, int item) {
    auto it = std::find_if(m.begin(), m.end(),
                           [&](const MenuEntry& e) { return e.menu == menu && e.item == item; });
    return it == m.end() ? yagi::kItemAbsent : it->state;
}

// The item a key is bound to, {0, 0} when none.
std::pair<int, int> bound_to(const std::vector<HotKey>& keys, yagi::Key key) {
    for (const HotKey& h : keys) {
        if (h.key == key) {
            return {h.menu, h.item};
        }
    }
    return {0, 0};
}

TEST(SkeldoMenuTableTest, CheckMarksFollowTheChoices) {
    MenuConditions c;  // start-up: inches, Original W2PV, No Boom
    auto m = menu_entries(c);
    EXPECT_EQ(state_of(m, kUnitsMenu, 1), kChecked);  // "Inches / Inches"
    EXPECT_EQ(state_of(m, kUnitsMenu, 3), kEnabled);
    EXPECT_EQ(state_of(m, kAlgorithmMenu, 1), kChecked);
    EXPECT_EQ(state_of(m, kMountMenu, 1), kChecked);
    EXPECT_EQ(state_of(m, kOptionsMenu, 3), kGreyed);  // no results yet
    EXPECT_EQ(state_of(m, kOptionsMenu, 4), kGreyed);
    c.units = 'E';
    c.algorithm = Algorithm::Modified;
    c.mount_item = 3;
    c.results = true;
    m = menu_entries(c);
    EXPECT_EQ(state_of(m, kUnitsMenu, 1), kEnabled);
    EXPECT_EQ(state_of(m, kUnitsMenu, 3), kChecked);  // "Feet / Inches"
    EXPECT_EQ(state_of(m, kAlgorithmMenu, 2), kChecked);
    EXPECT_EQ(state_of(m, kMountMenu, 3), kChecked);
    EXPECT_EQ(state_of(m, kMountMenu, 1), kEnabled);
    EXPECT_EQ(state_of(m, kOptionsMenu, 3), kEnabled);
}

TEST(SkeldoMenuTableTest, ShortcutKeysFollowTheFileType) {
    struct Case {
        const char* what;
        FileType type;
        bool design;
        bool f8_before, f2_before;
        // F8, F2, F9, F3, F5 bound (to their items) or not.
        bool f8, f2, f9, f3, f5;
    };
    const Case cases[] = {
        {"start-up", FileType::None, false, false, false, false, false, false, false, false},
        {"typed design", FileType::None, true, false, false, false, false, true, true, true},
        {"ARGELON file", FileType::Inp, true, false, false, true, false, true, false, false},
        {"YO file", FileType::Yag, true, true, false, false, true, false, true, false},
        // Without a file type F8 and F2 stay as the previous build left them.
        {"after an ARGELON file", FileType::None, false, true, false, true, false, false, false,
         false},
        {"after a YO file", FileType::None, true, false, true, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        MenuConditions m;
        m.file_type = c.type;
        m.design = c.design;
        m.f8_bound = c.f8_before;
        m.f2_bound = c.f2_before;
        const auto k = hot_keys(m);
        using Item = std::pair<int, int>;
        const auto item_if = [](bool bound, int menu, int item) {
            return bound ? Item{menu, item} : Item{0, 0};
        };
        EXPECT_EQ(bound_to(k, function_key(8)), item_if(c.f8, kOptionsMenu, 2)) << c.what;
        EXPECT_EQ(bound_to(k, function_key(2)), item_if(c.f2, kOptionsMenu, 1)) << c.what;
        EXPECT_EQ(bound_to(k, function_key(9)), item_if(c.f9, kFilesMenu, 5)) << c.what;
        EXPECT_EQ(bound_to(k, function_key(3)), item_if(c.f3, kFilesMenu, 4)) << c.what;
        EXPECT_EQ(bound_to(k, function_key(5)), item_if(c.f5, kFilesMenu, 3)) << c.what;
        EXPECT_EQ(f8_bound_after(m), c.f8) << c.what;
        EXPECT_EQ(f2_bound_after(m), c.f2) << c.what;
        // Always bound; Print Results has no key although its text shows F10.
        EXPECT_EQ(bound_to(k, function_key(10)), (Item{kFilesMenu, 7})) << c.what;
        EXPECT_EQ(bound_to(k, yagi::keys::kCtrlX), (Item{kFilesMenu, 9})) << c.what;
        EXPECT_EQ(bound_to(k, function_key(7)), (Item{kFilesMenu, 1})) << c.what;
        EXPECT_EQ(bound_to(k, function_key(4)), (Item{kFilesMenu, 2})) << c.what;
        EXPECT_EQ(bound_to(k, function_key(6)), (Item{kFilesMenu, 6})) << c.what;
    }
}

TEST(SkeldoMenuTableTest, F1IsBoundToTheHelpItemOfTheContext) {
    MenuConditions c;
    EXPECT_EQ(bound_to(hot_keys(c), function_key(1)), (std::pair{0, 0}));
    c.help_context = Help::CylindricalToTaper;
    EXPECT_EQ(bound_to(hot_keys(c), function_key(1)), (std::pair{int{kHelpMenu}, 5}));
}

// Every item a user can choose runs a command; titles and separators run none.
TEST(SkeldoMenuTableTest, EveryItemCarriesItsCommand) {
    const auto m = menu_entries(MenuConditions{});
    EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const MenuEntry& e) { return e.item == 0; }), 6);
    for (const MenuEntry& e : m) {
        const bool choosable = e.item != 0 && e.text != "-";
        EXPECT_EQ(e.command != nullptr, choosable) << e.menu << "," << e.item << " " << e.text;
        EXPECT_EQ(menu_command(e.menu, e.item), e.command);
    }
    EXPECT_EQ(menu_command(kFilesMenu, 10), nullptr);
    EXPECT_EQ(menu_command(7, 1), nullptr);
}

}  // namespace
}  // namespace skeldo
