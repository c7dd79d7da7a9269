#include "argelon/ui/menu_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace argelon {
namespace {

int state_of(const std::vector<MenuEntry>& m, int menu, int item) {
    auto it = std::find_if(m.begin(), m.end(),
                           [&](const MenuEntry& e) { return e.menu == menu && e.item == item; });
    return it == m.end() ? kAbsent : it->state;
}

bool bound(const std::vector<HotKey>& keys, yagi::Key key, int menu, int item) {
    return std::any_of(keys.begin(), keys.end(), [&](const HotKey& h) {
        return h.key == key && h.menu == menu && h.item == item;
    });
}

TEST(MenuTableTest, StatesFollowTheDesignAndTheSweep) {
    MenuConditions none;
    none.graphics = true;
    none.ega_vga = true;
    auto m = menu_entries(none);
    EXPECT_EQ(state_of(m, kOptionsMenu, 0), kGreyed);
    EXPECT_EQ(state_of(m, kGraphicsMenu, 0), kGreyed);
    EXPECT_EQ(state_of(m, kFilesMenu, 3), kGreyed);  // Save needs a name
    EXPECT_EQ(state_of(m, kUnitsMenu, 0), kEnabled);
    EXPECT_EQ(state_of(m, kUnitsMenu, 1), kChecked);
    EXPECT_EQ(state_of(m, kUnitsMenu, 2), kEnabled);

    MenuConditions swept = none;
    swept.design = swept.named = swept.swept = true;
    swept.units = 'M';
    m = menu_entries(swept);
    EXPECT_EQ(state_of(m, kGraphicsMenu, 0), kEnabled);
    EXPECT_EQ(state_of(m, kOptionsMenu, 3), kEnabled);
    EXPECT_EQ(state_of(m, kGraphicsMenu, 5), kEnabled);
    EXPECT_EQ(state_of(m, kGraphicsMenu, 6), kGreyed);  // not a full sweep
    EXPECT_EQ(state_of(m, kUnitsMenu, 0), kGreyed);
    EXPECT_EQ(state_of(m, kUnitsMenu, 2), kChecked);

    MenuConditions cga = swept;
    cga.ega_vga = false;
    EXPECT_EQ(state_of(menu_entries(cga), kGraphicsMenu, 3), kGreyed);
    MenuConditions mda = swept;
    mda.graphics = false;
    EXPECT_EQ(state_of(menu_entries(mda), kGraphicsMenu, 0), kGreyed);
    EXPECT_EQ(state_of(menu_entries(mda), kDisplayMenu, 0), kGreyed);
}

TEST(MenuTableTest, HotKeysAreBoundOnlyWhenTheirItemsMeanSomething) {
    using yagi::keys::function_key;
    MenuConditions none;
    auto k = hot_keys(none);
    EXPECT_TRUE(bound(k, function_key(7), kFilesMenu, 1));
    EXPECT_TRUE(bound(k, yagi::keys::kCtrlX, kFilesMenu, 7));
    EXPECT_FALSE(bound(k, function_key(2), kOptionsMenu, 1));
    EXPECT_FALSE(bound(k, function_key(10), kGraphicsMenu, 6));
    EXPECT_FALSE(bound(k, function_key(5), kFilesMenu, 3));
    EXPECT_TRUE(bound(k, function_key(1), kHelpMenu, 6));

    MenuConditions design = none;
    design.design = true;
    design.help_context = Help::None;
    k = hot_keys(design);
    EXPECT_TRUE(bound(k, function_key(2), kOptionsMenu, 1));
    EXPECT_TRUE(bound(k, function_key(10), kGraphicsMenu, 6));  // Graph of Results
    EXPECT_FALSE(bound(k, function_key(6), kFilesMenu, 4));     // only once named
    EXPECT_TRUE(
        std::none_of(k.begin(), k.end(), [](const HotKey& h) { return h.key == function_key(1); }));
}

}  // namespace
}  // namespace argelon

namespace argelon {
namespace {

// Every item a user can choose runs a command; titles and separators run none.
TEST(MenuTableTest, EveryItemCarriesItsCommand) {
    for (const MenuEntry& e : menu_entries(MenuConditions{})) {
        const bool choosable = e.item != 0 && e.text != "-";
        EXPECT_EQ(e.command != nullptr, choosable) << e.menu << "," << e.item << " " << e.text;
        EXPECT_EQ(menu_command(e.menu, e.item), e.command);
    }
    EXPECT_EQ(menu_command(kFilesMenu, 20), nullptr);
    EXPECT_EQ(menu_command(0, 1), nullptr);
}

}  // namespace
}  // namespace argelon
