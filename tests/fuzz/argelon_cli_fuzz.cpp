// ARGELON's batch command line on fuzzed words and a fuzzed design file (see
// cli_fuzz.h for the input's form and what is checked).
#include <cstddef>
#include <cstdint>

#include "argelon/cli/command_line.h"
#include "tests/fuzz/cli_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    yagi::fuzz::fuzz_command_line("argelon", data, size, {"compare"},
                                  {{"optimize", "--max-evaluations", 40},
                                   {"optimize", "--points", 5},
                                   {"maximize", "--max-steps", 40}},
                                  [](int argc, char** argv) {
                                      return argelon::run_command_line(
                                          argc, argv, [](const argelon::InteractiveOptions&) {
                                              return yagi::fuzz::kInteractiveStatus;
                                          });
                                  });
    return 0;
}
