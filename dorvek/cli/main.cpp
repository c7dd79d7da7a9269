#include <iostream>

#include "dorvek/cli/command_line.h"

int main(int argc, char** argv) {
    return dorvek::run_command_line(argc, argv, [] {
        std::cerr << "dorvek: the full-screen DORVEK is not built yet; use \"dorvek design\" "
                     "(see dorvek --help)\n";
        return 2;
    });
}
