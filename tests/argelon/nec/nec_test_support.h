#pragma once
// What the NEC-2 tests share: the two hand-checked designs, their hand-written
// decks, a reader of deck cards, and whether nec2c can be run here.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "argelon/nec/nec_deck.h"
#include "common/core/design_file.h"
#include "common/core/design_record.h"

namespace argelon::testing {

inline std::string fixture(const char* name) {
    return std::string(YAGI_FIXTURES) + "/" + name;
}

// A lone thin half-wave dipole at 14.2 MHz: 10.5 m of 2 mm wire (a half
// wavelength is 299.792458 / 14.2 / 2 = 10.556 m).
inline yagi::DesignRecord thin_dipole() {
    yagi::DesignRecord d;
    yagi::set_units(d, "M");
    d.n = 1;
    d.element(1) = {"10.5", "0", "0.2"};
    d.file_name = "DIPOLE.INP";
    return d;
}
inline const NecSweep kDipoleSweep{14.2, 0.0, 1, 21};

// Written by hand from the dipole above: half-length 5.25 m, radius 1 mm;
// 21 x 10.5 / 10.556 = 20.89 segments, nearest odd 21, centre segment 11.
inline constexpr std::string_view kDipoleDeck =
    "CM thin half-wave dipole, 14.2 MHz, written by hand\n"
    "CE\n"
    "GW 1 21 0 -5.25 0 0 5.25 0 0.001\n"
    "GE 0\n"
    "EX 0 1 11 0 1 0\n"
    "FR 0 1 0 0 14.2 0\n"
    "RP 0 1 2 1000 90 0 0 180\n"
    "EN\n";

// The 3-element 20 m Yagi of the fixtures: 35.6, 33.5 and 31.6 ft long at 0,
// 8.5 and 17 ft, 0.875 in tubes.
inline yagi::DesignRecord three_element_yagi() {
    yagi::DesignRecord d =
        yagi::read_design(fixture("3EL20M.INP"), yagi::kArgelonLimits, yagi::DesignRecord{});
    d.file_name = "3EL20M.INP";
    return d;
}
inline const NecSweep kYagiSweep{14.0, 0.05, 8, 21};

// Written by hand from the Yagi above. Half-lengths 35.6, 33.5, 31.6 ft x 0.3048 / 2 =
// 5.42544, 5.1054, 4.81584 m; positions 8.5 and 17 ft = 2.5908 and 5.1816 m; radius
// 0.875 in x 0.0254 / 2 = 0.0111125 m. The highest frequency is 14 + 7 x 0.05 = 14.35
// MHz, a half wavelength 299.792458 / 14.35 / 2 = 10.4457 m, so 21 x 10.85088 / 10.4457
// = 21.81 -> 21, 21 x 10.2108 / 10.4457 = 20.53 -> 21 and 21 x 9.63168 / 10.4457 =
// 19.36 -> 19 segments; the source on element 2's centre segment, 11.
inline constexpr std::string_view kYagiDeck =
    "CM 3-element 20 m Yagi, written by hand\n"
    "CE\n"
    "GW 1 21 0 -5.42544 0 0 5.42544 0 0.0111125\n"
    "GW 2 21 2.5908 -5.1054 0 2.5908 5.1054 0 0.0111125\n"
    "GW 3 19 5.1816 -4.81584 0 5.1816 4.81584 0 0.0111125\n"
    "GE 0\n"
    "EX 0 2 11 0 1 0\n"
    "FR 0 8 0 0 14 0.05\n"
    "RP 0 1 2 1000 90 0 0 180\n"
    "EN\n";

// One card of a deck: its mnemonic and its fields as numbers.
struct Card {
    std::string mnemonic;
    std::vector<double> fields;
};

// The cards of a deck without its comment cards (CM, CE).
inline std::vector<Card> data_cards(std::string_view deck) {
    std::vector<Card> cards;
    std::istringstream in{std::string(deck)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Card c;
        words >> c.mnemonic;
        if (c.mnemonic.empty() || c.mnemonic == "CM" || c.mnemonic == "CE") {
            continue;
        }
        double x = 0.0;
        while (words >> x) {
            c.fields.push_back(x);
        }
        cards.push_back(c);
    }
    return cards;
}

// Sets an environment variable for the life of the object and restores it.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// True when nec2c runs here (it prints its version and exits 0).
inline bool nec2c_available() {
    std::string name = "nec2c";
    std::string flag = "-v";
    char* argv[] = {name.data(), flag.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, name.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace argelon::testing
