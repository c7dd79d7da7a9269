// SKELDO's batch command line on fuzzed words and a fuzzed design file (see
// cli_fuzz.h for the input's form and what is checked).
#include <cstddef>
#include <cstdint>

#include "skeldo/cli/command_line.h"
#include "tests/fuzz/cli_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    yagi::fuzz::fuzz_command_line("skeldo", data, size, {}, {}, [](int argc, char** argv) {
        return skeldo::run_command_line(argc, argv, [](const skeldo::InteractiveOptions&) {
            return yagi::fuzz::kInteractiveStatus;
        });
    });
    return 0;
}
