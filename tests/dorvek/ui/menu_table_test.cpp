#include "dorvek/ui/menu_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dorvek {
namespace {

const MenuEntry* find(const std::vector<MenuEntry>& m, int menu, int item) {
    auto it = std::find_if(m.begin(), m.end(),
                           [&](const MenuEntry& e) { return e.menu == menu && e.item == item; });
    return it == m.end() ? nullptr : &*it;
}

int state_of(const std::vector<MenuEntry>& m, int menu, int item) {
    const MenuEntry* e = find(m, menu, item);
    return e == nullptr ? yagi::kItemAbsent : e->state;
}

bool bound(const std::vector<HotKey>& keys, yagi::Key key, int menu, int item) {
    return std::any_of(keys.begin(), keys.end(), [&](const HotKey& h) {
        return h.key == key && h.menu == menu && h.item == item;
    });
}

bool key_bound(const std::vector<HotKey>& keys, yagi::Key key) {
    return std::any_of(keys.begin(), keys.end(), [&](const HotKey& h) { return h.key == key; });
}

TEST(DorvekMenuTableTest, OptionsItemsAreTwentySevenWideWithTheirKeysFlushRight) {
    const std::vector<MenuEntry> m = menu_entries(MenuConditions{});
    for (int item : {1, 2, 3, 4, 5, 7}) {
        const MenuEntry* e = find(m, kOptionsMenu, item);
        ASSERT_NE(e, nullptr) << item;
        EXPECT_EQ(e->text.size(), 27u) << e->text;
    }
    EXPECT_EQ(find(m, kOptionsMenu, 3)->text, "Save to ARGELON File     F5");
    EXPECT_EQ(find(m, kOptionsMenu, 6)->text, "-");
    // Access keys: B of Boom, M of Min., x of Exit.
    EXPECT_EQ(find(m, kOptionsMenu, 1)->text[10], 'B');
    EXPECT_EQ(find(m, kOptionsMenu, 2)->text[10], 'M');
    EXPECT_EQ(find(m, kOptionsMenu, 7)->text[find(m, kOptionsMenu, 7)->access - 1], 'x');
}

TEST(DorvekMenuTableTest, PrintAndSaveFollowTheDesign) {
    MenuConditions none;
    std::vector<MenuEntry> m = menu_entries(none);
    EXPECT_EQ(state_of(m, kOptionsMenu, kPrintItem), yagi::kItemGreyed);
    EXPECT_EQ(state_of(m, kOptionsMenu, kSaveItem), yagi::kItemGreyed);
    EXPECT_EQ(state_of(m, kOptionsMenu, kBoomLengthItem), yagi::kItemEnabled);
    std::vector<HotKey> k = hot_keys(none);
    using yagi::keys::function_key;
    EXPECT_TRUE(bound(k, function_key(2), kOptionsMenu, kBoomLengthItem));
    EXPECT_TRUE(bound(k, function_key(3), kOptionsMenu, kMinimumGainItem));
    EXPECT_TRUE(bound(k, function_key(6), kOptionsMenu, kChangeDirectoryItem));
    EXPECT_TRUE(bound(k, yagi::keys::kCtrlX, kOptionsMenu, kExitItem));
    EXPECT_FALSE(key_bound(k, function_key(5)));
    EXPECT_FALSE(key_bound(k, function_key(9)));

    MenuConditions printable = none;
    printable.can_print = true;
    m = menu_entries(printable);
    k = hot_keys(printable);
    EXPECT_EQ(state_of(m, kOptionsMenu, kPrintItem), yagi::kItemEnabled);
    EXPECT_EQ(state_of(m, kOptionsMenu, kSaveItem), yagi::kItemGreyed);
    EXPECT_TRUE(bound(k, function_key(9), kOptionsMenu, kPrintItem));
    EXPECT_FALSE(key_bound(k, function_key(5)));

    MenuConditions savable = printable;
    savable.can_save = true;
    EXPECT_EQ(state_of(menu_entries(savable), kOptionsMenu, kSaveItem), yagi::kItemEnabled);
    EXPECT_TRUE(bound(hot_keys(savable), function_key(5), kOptionsMenu, kSaveItem));
}

TEST(DorvekMenuTableTest, OneCheckMarkInEachSelectionMenu) {
    struct Case {
        bool colour;
        Units units;
        Mounting mounting;
        int display_item, units_item, mounting_item;
    };
    const Case cases[] = {
        {true, Units::Inches, Mounting::Boomless, 1, 1, 1},
        {false, Units::Centimetres, Mounting::ThroughBoomInsulated, 2, 2, 2},
        {true, Units::Wavelengths, Mounting::ThroughBoomUninsulated, 1, 3, 3},
    };
    for (const Case& c : cases) {
        MenuConditions cond;
        cond.colour = c.colour;
        cond.units = c.units;
        cond.mounting = c.mounting;
        const std::vector<MenuEntry> m = menu_entries(cond);
        for (const auto& [menu, items, checked] :
             {std::tuple{kDisplayMenu, 2, c.display_item}, std::tuple{kUnitsMenu, 3, c.units_item},
              std::tuple{kMountingMenu, 3, c.mounting_item}}) {
            for (int item = 1; item <= items; ++item) {
                EXPECT_EQ(state_of(m, menu, item),
                          item == checked ? yagi::kItemChecked : yagi::kItemEnabled)
                    << "menu " << menu << " item " << item;
            }
        }
    }
}

TEST(DorvekMenuTableTest, AccessKeysOfAMenuDiffer) {
    const std::vector<MenuEntry> m = menu_entries(MenuConditions{});
    for (int menu = kOptionsMenu; menu <= kHelpMenu; ++menu) {
        std::string letters;
        for (const MenuEntry& e : m) {
            if (e.menu != menu || e.item == 0 || e.text == "-") {
                continue;
            }
            ASSERT_GE(e.access, 1) << e.text;
            const char c = static_cast<char>(std::toupper(e.text[e.access - 1]));
            EXPECT_EQ(letters.find(c), std::string::npos) << e.text;
            letters += c;
        }
    }
    // The help topic "Units" answers to its n: the U is that of "Using This Program".
    EXPECT_EQ(find(m, kHelpMenu, 3)->access, 2);
}

TEST(DorvekMenuTableTest, EveryItemCarriesItsCommand) {
    for (const MenuEntry& e : menu_entries(MenuConditions{})) {
        const bool choosable = e.item != 0 && e.text != "-";
        EXPECT_EQ(e.command != nullptr, choosable) << e.menu << "," << e.item << " " << e.text;
        EXPECT_EQ(menu_command(e.menu, e.item), e.command);
    }
    EXPECT_EQ(menu_command(kOptionsMenu, 20), nullptr);
    EXPECT_EQ(menu_command(0, 1), nullptr);
}

}  // namespace
}  // namespace dorvek
