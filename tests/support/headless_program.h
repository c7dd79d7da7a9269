#pragma once
// A full-screen program driven headless: its main loop, or one menu choice as
// the dispatcher runs it, on a script of keys of the in-memory terminal.
#include <string_view>

#include "platform/terminal/virtual_terminal.h"

namespace yagi::test {

template <class Program>
class HeadlessProgram {
  public:
    HeadlessProgram(VirtualTerminal& vt, Program& program) : vt_(vt), program_(program) {}

    // The main loop on the script: true when it returned (the user quit),
    // false when the script ran out first.
    bool run(std::string_view script) {
        vt_.script(script);
        return run_headless([this] { program_.main_loop(); });
    }
    // One menu choice with the script as its input: true when it returned.
    bool command(int menu, int item, std::string_view script) {
        vt_.script(script);
        return run_headless([&] { program_.run_command(menu, item); });
    }

  private:
    VirtualTerminal& vt_;
    Program& program_;
};

}  // namespace yagi::test
