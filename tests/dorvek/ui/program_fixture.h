#pragma once
// The full-screen DORVEK driven headless: the real program on a VirtualTerminal,
// scripted keys in, the screen out, in a temporary current directory.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dorvek/ui/program.h"
#include "platform/terminal/virtual_terminal.h"
#include "platform/toolkit/toolkit.h"
#include "tests/support/headless_program.h"
#include "tests/support/screen_snapshot.h"
#include "tests/support/temp_dir.h"

namespace dorvek::testing {

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { program_.start_up(); }

    // Runs the main loop on the script; returns when the script has run out or
    // the user has quit.
    void run(std::string_view script) { finished_ = headless_.run(script); }
    // One menu choice with the script as its input, as the dispatcher runs it.
    void command(int menu, int item, std::string_view script) {
        finished_ = headless_.command(menu, item, script);
    }
    void choose_units(Units u) {
        command(kUnitsMenu, u == Units::Inches ? 1 : u == Units::Centimetres ? 2 : 3, "");
    }
    void choose_mounting(Mounting m) {
        command(kMountingMenu,
                m == Mounting::Boomless               ? 1
                : m == Mounting::ThroughBoomInsulated ? 2
                                                      : 3,
                "");
    }
    // The design of the worked figures: 144 MHz, a 2.2-wavelength boom, elements
    // of 0.005 wavelength, typed in wavelengths; 8 directors, so the report is the
    // summary and one table page. `keys` answer the report's pauses.
    void design_small(std::string_view keys = "{Enter}{Enter}") {
        choose_units(Units::Wavelengths);
        command(kOptionsMenu, kBoomLengthItem,
                "144{Enter}2.2{Enter}{Enter}.005{Enter}" + std::string(keys));
    }
    // The same boom typed in inches (181 in, the shortest the hint offers) with
    // elements of 0.41 in: a design that can be saved.
    void design_in_inches(std::string_view keys = "{Enter}{Enter}") {
        choose_units(Units::Inches);
        command(kOptionsMenu, kBoomLengthItem,
                "144{Enter}181{Enter}{Enter}.41{Enter}" + std::string(keys));
    }

    // The screen as it stood when the script ran out (modal boxes still up), or
    // as the routine left it.
    const yagi::Screen& screen() const { return finished_ ? vt_.screen() : vt_.exhausted_screen(); }
    bool shows(std::string_view text) const {
        return screen().dump().find(text) != std::string::npos;
    }
    std::string row(int r) const { return screen().row_text(r); }

    bool finished_ = true;
    yagi::test::TempDir work_{yagi::test::TempDir::Enter::Yes};
    yagi::VirtualTerminal vt_;
    yagi::Toolkit tk_{vt_};
    DorvekState state_;
    DorvekProgram program_{tk_, state_};
    yagi::test::HeadlessProgram<DorvekProgram> headless_{vt_, program_};
};

}  // namespace dorvek::testing
