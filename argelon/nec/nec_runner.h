#pragma once
// Running nec2c on a deck: the deck and nec2c's files live in a private
// temporary directory that is removed afterwards; nec2c is started directly
// (no shell) with its output kept away from the terminal.
#include <stdexcept>
#include <string>
#include <string_view>

namespace argelon {

constexpr std::string_view kNecProgram = "nec2c";

// The program is not on PATH.
class NecNotInstalled : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The program could not be run, or it failed; what() carries its last message.
class NecRunError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs `program` (looked up on PATH) as "program -i DECK -o OUTPUT" and returns the
// text of the output file. Throws NecNotInstalled, NecRunError.
std::string run_nec(std::string_view deck, std::string_view program = kNecProgram);

}  // namespace argelon
