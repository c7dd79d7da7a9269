#pragma once
// The pictures kept as goldens: one design per plot kind in mode 12 and one in a
// two-colour mode, each with the command line that draws it in batch. Dates
// and times are 01-02-2024 12:00 (SOURCE_DATE_EPOCH 1704196800 for the batch).
#include <string>
#include <vector>

namespace argelon::testing {

struct GoldenCase {
    std::string name;                  // golden/<name>.png
    std::string kind;                  // as `argelon plot` names it
    std::string design;                // a file of tests/argelon/fixtures
    std::vector<std::string> options;  // the plot's options, --mode included
};

inline constexpr const char* kGoldenEpoch = "1704196800";

inline const std::vector<GoldenCase>& golden_cases() {
    static const std::vector<GoldenCase> kCases = {
        {"polar_stacked_e_plane",
         "polar",
         "5EL6M.INP",
         {"--freq", "50.1", "--plane", "e", "--yagis", "2", "--spacing", "1", "--mode", "12"}},
        {"3d_free_space", "3d", "5EL6M.INP", {"--freq", "50.1", "--mode", "12"}},
        {"linear_h_plane_over_ground",
         "linear",
         "5EL6M.INP",
         {"--freq", "50.1", "--plane", "h", "--ground", "--heights", "1", "--mode", "12"}},
        {"smith", "smith", "3EL20M.INP", {"--start", "14", "--step", "0.02", "--mode", "12"}},
        {"smith_normalized",
         "smith-normalized",
         "3EL20M.INP",
         {"--start", "14", "--step", "0.02", "--center", "14.1", "--mode", "12"}},
        {"graph", "graph", "3EL20M.INP", {"--start", "14", "--step", "0.02", "--mode", "12"}},
        {"antenna", "antenna", "5EL6M.INP", {"--mode", "12"}},
        {"polar_h_plane_two_over_ground_mode2",
         "polar",
         "5EL6M.INP",
         {"--freq", "50.1", "--plane", "h", "--yagis", "2", "--ground", "--heights", "1,1.5",
          "--mode", "2"}},
    };
    return kCases;
}

}  // namespace argelon::testing
