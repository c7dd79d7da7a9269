#include <iostream>

#include "skeldo/cli/command_line.h"

int main(int argc, char** argv) {
    return skeldo::run_command_line(argc, argv, [] {
        std::cerr << "skeldo: the full-screen SKELDO is not built yet; use a subcommand "
                     "(skeldo --help)\n";
        return 2;
    });
}
