// The design prompts headless: the prompt window, the confirmation windows, the
// range checks and every way back with Escape.
#include "tests/dorvek/ui/program_fixture.h"

namespace dorvek::testing {
namespace {

TEST_F(ProgramTest, TheFrequencyPromptWindow) {
    command(kOptionsMenu, kBoomLengthItem, "");
    EXPECT_FALSE(finished_);
    // 25 characters of prompt: the window's interior spans columns 22 to 60.
    EXPECT_SCREEN_ROWS(screen(), 10, R"(
                    ┌───────────────────────────────────────┐
                    │                                       │
                    │   Design Frequency (mHz) ?     0.000  │
                    │                                       │
                    └───────────────────────────────────────┘)");
    EXPECT_EQ(screen().text(25, 37, 9), "Hit <ESC>");
    EXPECT_EQ(vt_.exhausted_cursor_row(), 12);
    EXPECT_EQ(vt_.exhausted_cursor_col(), 50);  // right behind the prompt
    EXPECT_EQ(state_.help_context, Help::Mounting);
}

TEST_F(ProgramTest, PromptsOfA144MegahertzDesignInInches) {
    // One wavelength is 11802.9 / 144 = 81.965 in: booms of round(180.32 + 0.5)
    // = 181 to round(3196.6) = 3197 in, a boom up to 0.075 of it, 6.147 in,
    // elements from 0.082 to 1.639 in.
    choose_mounting(Mounting::ThroughBoomInsulated);
    command(kOptionsMenu, kBoomLengthItem, "144{Enter}");
    EXPECT_TRUE(shows("Enter Boom Length (181 to 3197 in.)")) << screen().dump();
    command(kOptionsMenu, kBoomLengthItem, "144{Enter}181{Enter}{Enter}");
    EXPECT_TRUE(shows("Enter Boom Diameter (max. = 6.147 in.)")) << screen().dump();
    command(kOptionsMenu, kBoomLengthItem, "144{Enter}181{Enter}{Enter}1{Enter}");
    EXPECT_TRUE(shows("Element Diameter (0.082 to 1.639 in.)")) << screen().dump();
    // The entries stand in the fields of the next design.
    command(kOptionsMenu, kBoomLengthItem, "{Enter}");
    EXPECT_TRUE(shows("Enter Boom Length (181 to 3197 in.)  181.000")) << screen().dump();
    command(kOptionsMenu, kBoomLengthItem, "{Enter}{Enter}{Enter}");
    EXPECT_TRUE(shows("Enter Boom Diameter (max. = 6.147 in.)    1.000")) << screen().dump();
}

TEST_F(ProgramTest, TheGainConfirmationWindow) {
    // A boom of 10 wavelengths: G_d = 3.39 ln 10 + 9.2 = 17.006 dBd, shown as
    // round(170.06) / 10 + 2.14 = 19.14 dBi.
    choose_units(Units::Wavelengths);
    command(kOptionsMenu, kBoomLengthItem, "144{Enter}10{Enter}");
    // 34 characters of text: the interior spans columns 23 to 58.
    EXPECT_SCREEN_ROWS(screen(), 10, R"(
                     ┌────────────────────────────────────┐
                     │ Theoretical Max Gain =  19.14 dBi  │
                     ├────────────────────────────────────┤
                     │       < ACCEPT >      < NO >       │
                     └────────────────────────────────────┘)");
}

TEST_F(ProgramTest, TheBoomConfirmationWindow) {
    // 13.9 dBi: G_d = 11.76 dBd, L = e^((11.76 - 9.2) / 3.39) = 2.13 wavelengths,
    // shown as a whole number.
    choose_units(Units::Wavelengths);
    command(kOptionsMenu, kMinimumGainItem, "144{Enter}13.9{Enter}");
    EXPECT_NE(row(11).find("│  Theoretical Boom Length =  2 WL │"), std::string::npos)
        << screen().dump();
    // ACCEPT; the minimum-gain rule lengthens the boom once: 8 directors.
    command(kOptionsMenu, kMinimumGainItem,
            "144{Enter}13.9{Enter}{Enter}.005{Enter}{Enter}{Enter}");
    ASSERT_TRUE(state_.design.design.has_value());
    EXPECT_EQ(state_.design.design->directors(), 8);
    EXPECT_EQ(state_.design.design->placement.lengthenings, 1);
    // 23.7 dBi: L = e^((21.56 - 9.2) / 3.39) = 38.3 wavelengths, 98 directors;
    // the report pauses after the summary and after each of its 6 table pages.
    command(kOptionsMenu, kMinimumGainItem,
            "{Enter}23.7{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_TRUE(finished_);
    EXPECT_EQ(state_.design.design->directors(), 98);
}

// Where each way back with Escape (or NO) leads: the prompt on the screen when
// the keys have run out, or none when the design was given up.
TEST_F(ProgramTest, EveryWayBackInThePromptChain) {
    struct Case {
        const char* name;
        int item;
        Mounting mounting;
        const char* keys;
        const char* prompt;  // nullptr: given up, back at the menu bar
    };
    const char* kFrequency = "Design Frequency (mHz) ?";
    const char* kBoom = "Enter Boom Length (";
    const char* kGain = "Enter Antenna Gain (13.9 to 23.7 dBi)";
    const char* kBoomDiameter = "Enter Boom Diameter (";
    const char* kElement = "Element Diameter (";
    const auto boomless = Mounting::Boomless;
    const auto through = Mounting::ThroughBoomUninsulated;
    const Case cases[] = {
        {"frequency gives up", kBoomLengthItem, boomless, "{Esc}", nullptr},
        {"boom length to gain", kBoomLengthItem, boomless, "144{Enter}{Esc}", kGain},
        {"then gain to frequency", kBoomLengthItem, boomless, "144{Enter}{Esc}{Esc}", kFrequency},
        {"and frequency gives up", kBoomLengthItem, boomless, "144{Enter}{Esc}{Esc}{Esc}", nullptr},
        {"gain to frequency", kMinimumGainItem, boomless, "144{Enter}{Esc}", kFrequency},
        {"NO to the gain", kBoomLengthItem, boomless, "144{Enter}10{Enter}{Right}{Enter}", kBoom},
        {"Escape at the gain", kBoomLengthItem, boomless, "144{Enter}10{Enter}{Esc}", kBoom},
        {"NO to the boom", kMinimumGainItem, boomless, "144{Enter}20{Enter}{Right}{Enter}", kGain},
        {"Escape at the boom", kMinimumGainItem, boomless, "144{Enter}20{Enter}{Esc}", kGain},
        {"boomless element to boom", kBoomLengthItem, boomless, "144{Enter}10{Enter}{Enter}{Esc}",
         kBoom},
        {"boomless element to gain", kMinimumGainItem, boomless, "144{Enter}20{Enter}{Enter}{Esc}",
         kGain},
        {"boom diameter to boom", kBoomLengthItem, through, "144{Enter}10{Enter}{Enter}{Esc}",
         kBoom},
        {"boom diameter to gain", kMinimumGainItem, through, "144{Enter}20{Enter}{Enter}{Esc}",
         kGain},
        {"element to boom diameter", kMinimumGainItem, through,
         "144{Enter}20{Enter}{Enter}.01{Enter}{Esc}", kBoomDiameter},
        // The menu item decides, even after going on with a gain.
        {"gain taken in the boom mode", kBoomLengthItem, through,
         "144{Enter}{Esc}20{Enter}{Enter}{Esc}", kBoom},
        {"element diameter asked", kBoomLengthItem, through,
         "144{Enter}{Esc}20{Enter}{Enter}.01{Enter}", kElement},
    };
    choose_units(Units::Wavelengths);
    for (const Case& c : cases) {
        choose_mounting(c.mounting);
        command(kOptionsMenu, c.item, c.keys);
        if (c.prompt == nullptr) {
            EXPECT_TRUE(finished_) << c.name;
            EXPECT_FALSE(state_.design.design.has_value()) << c.name;
            EXPECT_FALSE(shows("┌")) << c.name;
            EXPECT_EQ(screen().text(25, 37, 9), "Hit <ALT>") << c.name;
            continue;
        }
        EXPECT_FALSE(finished_) << c.name;
        // The one window on the screen holds the expected prompt.
        EXPECT_NE(row(12).find(c.prompt), std::string::npos) << c.name << "\n" << screen().dump();
    }
}

TEST_F(ProgramTest, OutOfRangeEntriesAskAgain) {
    choose_units(Units::Wavelengths);
    choose_mounting(Mounting::ThroughBoomInsulated);
    struct Case {
        const char* name;
        const char* keys;
        const char* prompt;
        int beeps;
    };
    const Case cases[] = {
        {"frequency 0", "0{Enter}", "Design Frequency", 0},
        {"frequency below 0", "-5{Enter}", "Design Frequency", 0},
        {"boom too short", "144{Enter}2.1{Enter}", "Enter Boom Length", 0},
        {"boom too long", "144{Enter}39.1{Enter}", "Enter Boom Length", 0},
        {"boom diameter too wide", "144{Enter}2.2{Enter}{Enter}.076{Enter}", "Enter Boom Diameter",
         1},
        {"boom diameter 0", "144{Enter}2.2{Enter}{Enter}0{Enter}", "Enter Boom Diameter", 1},
        {"element too thick", "144{Enter}2.2{Enter}{Enter}.075{Enter}.021{Enter}",
         "Element Diameter", 1},
        {"element too thin", "144{Enter}2.2{Enter}{Enter}.075{Enter}.0009{Enter}",
         "Element Diameter", 1},
    };
    for (const Case& c : cases) {
        const int beeps = vt_.beep_count();
        command(kOptionsMenu, kBoomLengthItem, c.keys);
        EXPECT_FALSE(finished_) << c.name;
        EXPECT_NE(row(12).find(c.prompt), std::string::npos) << c.name << "\n" << screen().dump();
        EXPECT_EQ(vt_.beep_count() - beeps, c.beeps) << c.name;
    }
    // The limits themselves pass: 2.2 and 39 wavelengths of boom, 0.075 of boom
    // diameter, 0.02 and 0.001 of element diameter.
    for (const char* keys : {"144{Enter}2.2{Enter}{Enter}.075{Enter}.02{Enter}",
                             "144{Enter}39{Enter}{Enter}.075{Enter}.001{Enter}"}) {
        command(kOptionsMenu, kBoomLengthItem, keys);
        EXPECT_TRUE(shows("> > > Hit any key to continue < < <")) << keys << screen().dump();
        ASSERT_TRUE(state_.design.design.has_value()) << keys;
    }
    EXPECT_EQ(state_.design.design->directors(), 99);  // the 39-wavelength boom
}

TEST_F(ProgramTest, EnterOnTheEmptyGainFieldRepeatsTheLastGain) {
    choose_units(Units::Wavelengths);
    // The very first time there is no gain to repeat: the prompt asks again.
    command(kOptionsMenu, kMinimumGainItem, "144{Enter}{Enter}");
    EXPECT_NE(row(12).find("Enter Antenna Gain"), std::string::npos) << screen().dump();
    EXPECT_EQ(state_.design.last.gain, "");
    command(kOptionsMenu, kMinimumGainItem, "144{Enter}16.5{Enter}{Enter}.01{Enter}{Enter}{Enter}");
    ASSERT_TRUE(finished_);
    const int directors = state_.design.design->directors();
    // The field starts empty again; Enter takes 16.5 dBi once more (14 directors:
    // the report pauses twice).
    command(kOptionsMenu, kMinimumGainItem, "{Enter}");
    EXPECT_NE(row(12).find("Enter Antenna Gain (13.9 to 23.7 dBi)     0.000"), std::string::npos);
    command(kOptionsMenu, kMinimumGainItem, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    ASSERT_TRUE(finished_);
    EXPECT_EQ(state_.design.last.gain, "16.5");
    EXPECT_EQ(state_.design.design->directors(), directors);
}

TEST_F(ProgramTest, HelpDuringAPromptThenThePromptGoesOn) {
    command(kOptionsMenu, kBoomLengthItem, "{F1}");
    EXPECT_TRUE(shows("Elementing Mounting:"));
    command(kOptionsMenu, kBoomLengthItem, "{F1}{Enter}144{Enter}");
    EXPECT_FALSE(shows("Elementing Mounting:"));
    EXPECT_NE(row(12).find("Enter Boom Length (181 to 3197 in.)"), std::string::npos);
}

TEST_F(ProgramTest, AnAltKeyInAPromptReachesTheMenuBar) {
    choose_units(Units::Wavelengths);
    // Each prompt gives the key back in turn until the design is given up.
    run("{F2}144{Enter}2.2{Enter}{Enter}{Alt+H}");
    EXPECT_FALSE(state_.design.design.has_value());
    EXPECT_TRUE(shows("Using This Program")) << screen().dump();
    EXPECT_FALSE(shows("Element Diameter"));
}

}  // namespace
}  // namespace dorvek::testing
