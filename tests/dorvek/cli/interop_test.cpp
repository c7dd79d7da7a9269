// The real programs together: a design saved by `dorvek design -o` loads in
// `argelon design --json` with the same values.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct Result {
    int status = -1;
    std::string out;
};

// Runs a shell command line; its standard output is captured.
Result run(const std::string& command) {
    Result r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return r;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        r.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(DorvekArgelonTest, ArgelonLoadsADesignSavedByDorvek) {
    yagi::test::TempDir dir;
    const std::string file = (dir.path() / "TWOM.INP").string();
    const Result saved = run(std::string(DORVEK_PROGRAM) +
                             " design --freq 144.2 --gain 17 --units C --element-diameter 1 "
                             "--json -o '" +
                             file + "'");
    ASSERT_EQ(saved.status, 0);
    const auto design = nlohmann::json::parse(saved.out);
    const int elements = design["elements"].get<int>();
    ASSERT_LE(elements, 44);

    const Result loaded = run(std::string(ARGELON_PROGRAM) + " design '" + file + "' --json");
    ASSERT_EQ(loaded.status, 0);
    const auto argelon = nlohmann::json::parse(loaded.out);
    EXPECT_EQ(argelon["n"], elements);
    EXPECT_EQ(argelon["units"], "C");
    EXPECT_EQ(argelon["elements"][0]["name"], "Reflector");
    EXPECT_EQ(argelon["elements"][2]["name"], "Director # 1");
    // ARGELON's geometry in metres against DORVEK's lengths in wavelengths:
    // one wavelength is 29979.3 / 144.2 cm.
    const double metres = 299.793 / 144.2;
    const auto& g = argelon["geometry"];
    EXPECT_NEAR(2 * g["half_length"][0].get<double>(),
                design["reflector_length"].get<double>() * metres, 1e-6);
    EXPECT_NEAR(g["position"][1].get<double>(), design["s0"].get<double>() * metres, 1e-6);
    const int last = elements - 1;
    EXPECT_NEAR(g["position"][last].get<double>(),
                design["boom_used_wavelengths"].get<double>() * metres, 1e-6);
    EXPECT_NEAR(2 * g["half_length"][last].get<double>(),
                design["director_lengths"][last - 2].get<double>() * metres, 1e-6);
    EXPECT_NEAR(2 * g["radius"][last].get<double>(), 0.01, 1e-9);  // 1 cm
}

TEST(DorvekArgelonTest, WithoutATerminalTheScreenProgramSaysSoInOneLine) {
    const Result r = run(std::string(DORVEK_PROGRAM) + " </dev/null 2>&1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_EQ(r.out.rfind("dorvek: ", 0), 0u) << r.out;
}

}  // namespace
