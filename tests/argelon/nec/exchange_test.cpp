#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "argelon/nec/maa_file.h"
#include "argelon/nec/nec_deck.h"
#include "argelon/nec/nec_import.h"
#include "argelon/nec/yagi_recognise.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "tests/argelon/nec/nec_test_support.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {
namespace {

bool is_maa(const std::string& name) {
    return name.ends_with(".maa");
}

WireModel read_wires(const std::string& name, const std::string& text) {
    return is_maa(name) ? read_maa(text) : read_nec_deck(text);
}

yagi::DesignRecord imported(const std::string& name, const std::string& text,
                            const std::string& units, std::optional<int> driven = std::nullopt) {
    return design_of(recognise_yagi(read_wires(name, text), driven), units);
}

// Length, position, diameter of each element, in the design's units.
using Table = std::vector<std::array<double, 3>>;

void expect_table(const yagi::DesignRecord& d, const Table& want) {
    ASSERT_EQ(d.n, static_cast<int>(want.size()));
    for (int k = 1; k <= d.n; ++k) {
        const auto& w = want[static_cast<std::size_t>(k - 1)];
        const yagi::ElementTexts& e = d.element(k);
        SCOPED_TRACE("element " + std::to_string(k));
        // The design file keeps 5 decimals.
        EXPECT_NEAR(yagi::value(e.length), w[0], 1E-5);
        EXPECT_NEAR(yagi::value(e.position), w[1], 1E-5);
        EXPECT_NEAR(yagi::value(e.diameter), w[2], 1E-5);
    }
}

// The hand-written 3-element 20 m fixtures: 10.8, 10.24 and 9.64 m at 0, 2.6 and
// 5.2 m, 25 mm tubes (radius 0.0125 m = 2.5 cm diameter).
const Table kThreeMetres{{10.8, 0, 2.5}, {10.24, 2.6, 2.5}, {9.64, 5.2, 2.5}};
// The same in feet and inches: metres / 0.3048, cm / 2.54.
const Table kThreeFeet{
    {35.43307, 0, 0.98425}, {33.59580, 8.53018, 0.98425}, {31.62730, 17.06037, 0.98425}};
// The hand-written 10-element 2 m fixtures, in cm: 6 mm rods.
const Table kTenCm{{103, 0, 0.6},    {98.5, 41, 0.6},  {93.5, 56, 0.6},  {92.5, 85, 0.6},
                   {91.8, 120, 0.6}, {91.2, 159, 0.6}, {90.6, 200, 0.6}, {90, 242, 0.6},
                   {89.5, 285, 0.6}, {89, 328, 0.6}};

struct FixtureCase {
    const char* file;
    const char* units;
    std::optional<int> driven;
    const Table* want;
    double frequency;  // MHz, as the file gives it
};

class ImportFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ImportFixtureTest, GivesTheDimensionsWrittenIntoTheFile) {
    const FixtureCase& c = GetParam();
    const std::string text = yagi::test::read_file(fixture(c.file));
    const WireModel wires = read_wires(c.file, text);
    ASSERT_TRUE(wires.frequency);
    EXPECT_DOUBLE_EQ(*wires.frequency, c.frequency);
    expect_table(imported(c.file, text, c.units, c.driven), *c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ImportFixtureTest,
    ::testing::Values(
        // Halves mirrored by GX, fed next to the centre; FR 14.0 + 0.1 x 3: middle 14.1.
        FixtureCase{"YAGI3-20M.nec", "M", std::nullopt, &kThreeMetres, 14.1},
        FixtureCase{"YAGI3-20M.nec", "E", std::nullopt, &kThreeFeet, 14.1},
        // Boom along Y, director listed first.
        FixtureCase{"YAGI3-20M.maa", "M", std::nullopt, &kThreeMetres, 14.1},
        // Millimetres scaled by GS, vertical elements turned by GM.
        FixtureCase{"YAGI10-2M.nec", "C", std::nullopt, &kTenCm, 145},
        // No source: the driven element is wire 9 (the wires run from the last director).
        FixtureCase{"YAGI10-2M.maa", "C", 9, &kTenCm, 145}));

TEST(ImportNotesTest, WhatADesignCannotHoldIsNotedWithItsLine) {
    const WireModel w = read_nec_deck(yagi::test::read_file(fixture("YAGI3-20M.nec")));
    const RecognisedYagi y = recognise_yagi(w, std::nullopt);
    const std::vector<std::string> want{
        "line 9: LD card: wire conductivity dropped; the design's elements are perfect "
        "conductors",
        "line 11: FR card of 3 frequencies; the design's frequency is the middle of the sweep",
        "line 12: RP card: output request dropped"};
    EXPECT_EQ(y.dropped, want);
    EXPECT_EQ(w.title, "Three elements for 20 m: element halves, mirrored by GX");
}

// ---- refusals

struct RefusalCase {
    const char* what;
    const char* name;  // .nec or .maa
    std::string text;
    std::optional<int> driven;
    std::vector<const char*> message;  // parts of the message
};

// A 3-element deck: the wires given, a source on tag 2's centre segment.
std::string deck(const std::string& wires, const std::string& more = "EX 0 2 6 0 1 0\n") {
    return "CM test\nCE\n" + wires + "GE 0\n" + more + "FR 0 1 0 0 14.2 0\nEN\n";
}
const std::string kReflector = "GW 1 11 0 -5.4 0 0 5.4 0 0.0125\n";
const std::string kDriven = "GW 2 11 2.6 -5.12 0 2.6 5.12 0 0.0125\n";
const std::string kDirector = "GW 3 11 5.2 -4.82 0 5.2 4.82 0 0.0125\n";

std::string wires_in_a_row(int n) {
    std::string out;
    for (int k = 1; k <= n; ++k) {
        out += "GW " + std::to_string(k) + " 11 " + std::to_string(0.5 * k) + " -0.5 0 " +
               std::to_string(0.5 * k) + " 0.5 0 0.003\n";
    }
    return out;
}

std::string maa(const std::string& wires, int count,
                const std::string& source = "1, 1\nw2c, 0.0, 1.0\n",
                const std::string& load = "0, 1\n") {
    return "test\n*\n14.2\n*** Wires ***\n" + std::to_string(count) + "\n" + wires +
           "*** Source ***\n" + source + "*** Load ***\n" + load;
}
const std::string kMaaWires =
    "0, -5.4, 0, 0, 5.4, 0, 0.0125, -1\n2.6, -5.12, 0, 2.6, 5.12, 0, 0.0125, -1\n";

class ImportRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ImportRefusalTest, SaysWhatAndWhere) {
    const RefusalCase& c = GetParam();
    try {
        recognise_yagi(read_wires(c.name, c.text), c.driven);
        FAIL() << "accepted";
    } catch (const ImportError& e) {
        for (const char* part : c.message) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefusalTest,
    ::testing::Values(
        RefusalCase{"a V element",
                    "v.nec",
                    deck(kReflector +
                             "GW 2 5 2.6 0 0 2.6 5.12 0.5 0.0125\n"
                             "GW 12 5 2.6 0 0 2.6 -5.12 0.5 0.0125\n" +
                             kDirector,
                         "EX 0 2 1 0 1 0\n"),
                    {},
                    {"bent or V element", "tag 2 (line 4)", "tag 12 (line 5)"}},
        RefusalCase{"two feeds",
                    "feeds.nec",
                    deck(kReflector + kDriven + kDirector, "EX 0 2 6 0 1 0\nEX 0 3 6 0 1 0\n"),
                    {},
                    {"several feeds", "EX card, line 7", "EX card, line 8"}},
        RefusalCase{"a load",
                    "load.nec",
                    deck(kReflector + kDriven + kDirector, "LD 0 3 6 6 50 0 0\nEX 0 2 6 0 1 0\n"),
                    {},
                    {"loads", "LD card, line 7"}},
        RefusalCase{"an element shifted along itself",
                    "along.nec",
                    deck(kReflector + kDriven + "GW 3 11 5.2 -4.62 0 5.2 5.02 0 0.0125\n"),
                    {},
                    {"tag 3 (line 5) is off the boom's centre line by 0.2 m"}},
        RefusalCase{"an element above the others",
                    "above.nec",
                    deck(kReflector + "GW 2 11 2.6 -5.12 0.3 2.6 5.12 0.3 0.0125\n" + kDirector),
                    {},
                    {"tag 2 (line 4) is off the boom's centre line"}},
        RefusalCase{"an element across the others",
                    "across.nec",
                    deck(kReflector + kDriven + "GW 3 11 4 0 -4.8 4 0 4.8 0.0125\n"),
                    {},
                    {"tag 3 (line 5) is not parallel to tag 1 (line 3)"}},
        RefusalCase{"one element",
                    "one.nec",
                    deck(kDriven, "EX 0 2 6 0 1 0\n"),
                    {},
                    {"holds 1 element;", "2 to 44"}},
        RefusalCase{"45 elements",
                    "long.nec",
                    deck(wires_in_a_row(45), "EX 0 2 6 0 1 0\n"),
                    {},
                    {"holds 45 elements"}},
        RefusalCase{"two behind the fed element",
                    "behind.nec",
                    deck(wires_in_a_row(5), "EX 0 3 6 0 1 0\n"),
                    {},
                    {"more than one element behind", "tag 3 (line 5)"}},
        RefusalCase{"nothing behind the fed element",
                    "front.nec",
                    deck(kReflector + kDriven + kDirector, "EX 0 1 6 0 1 0\n"),
                    {},
                    {"nothing stands behind the fed element tag 1 (line 3)"}},
        RefusalCase{"a tapered element of two radii",
                    "taper.nec",
                    deck(kReflector +
                             "GW 2 5 2.6 -5.12 0 2.6 0 0 0.0125\n"
                             "GW 12 5 2.6 0 0 2.6 5.12 0 0.01\n" +
                             kDirector,
                         "EX 0 2 5 0 1 0\n"),
                    {},
                    {"tapered element", "tag 2 (line 4) and tag 12 (line 5)", "`skeldo`"}},
        RefusalCase{"a GC tapered wire",
                    "gc.nec",
                    deck(kReflector + "GW 2 11 2.6 -5.12 0 2.6 5.12 0 0\nGC 0 0 1 0.01 0.01\n"),
                    {},
                    {"line 5: GC card: a tapered wire", "`skeldo`"}},
        RefusalCase{"an arc",
                    "arc.nec",
                    deck(kReflector + "GA 2 11 1 0 180 0.001\n"),
                    {},
                    {"line 4: GA card", "straight wires"}},
        RefusalCase{"a deck of symbols",
                    "sy.nec",
                    "SY L=10\nGW 1 11 0 -L 0 0 L 0 0.01\n",
                    {},
                    {"line 1: SY card"}},
        RefusalCase{"no source",
                    "nosource.nec",
                    deck(kReflector + kDriven, ""),
                    {},
                    {"no source", "--driven"}},
        RefusalCase{"--driven and the source disagree",
                    "other.nec",
                    deck(kReflector + kDriven + kDirector),
                    3,
                    {"not the wire of tag 3"}},
        RefusalCase{"a stepped MMANA element",
                    "step.maa",
                    maa(kMaaWires + "5.2, -4.82, 0, 5.2, 4.82, 0, -1, -1\n", 3),
                    {},
                    {"line 8: wire 3: a stepped (tapered) element", "`skeldo`"}},
        RefusalCase{"an MMANA load",
                    "load.maa",
                    maa(kMaaWires, 2, "1, 1\nw2c, 0.0, 1.0\n", "1, 1\nw1c, r, 10, 0\n"),
                    {},
                    {"loads (load, line 13)"}},
        RefusalCase{"two MMANA sources",
                    "feeds.maa",
                    maa(kMaaWires, 2, "2, 1\nw2c, 0.0, 1.0\nw1c, 0.0, 1.0\n"),
                    {},
                    {"several feeds (source, line 10; source, line 11)"}},
        RefusalCase{"an MMANA source on no wire",
                    "nowire.maa",
                    maa(kMaaWires, 2, "1, 1\nw7c, 0.0, 1.0\n"),
                    {},
                    {"line 10: source \"w7c\""}}));

TEST(ImportTest, GroundIsNotedUnlessTheDeckAsksForFreeSpace) {
    const WireModel free = read_nec_deck(deck(kReflector + kDriven, "GN -1\nEX 0 2 6 0 1 0\n"));
    EXPECT_TRUE(free.dropped.empty());
    const WireModel ground = read_nec_deck(deck(kReflector + kDriven, "GN 1\nEX 0 2 6 0 1 0\n"));
    EXPECT_EQ(ground.dropped, std::vector<std::string>{
                                  "line 6: GN card: ground dropped; the design is in free space"});
}

TEST(ImportTest, AnOffCentreSourceIsNotedAndTheCentreFed) {
    const RecognisedYagi y = recognise_yagi(
        read_nec_deck(deck(kReflector + kDriven + kDirector, "EX 0 2 2 0 1 0\n")), std::nullopt);
    ASSERT_EQ(y.dropped.size(), 1U);
    // Segment 2 of 11 on 10.24 m: its middle 1.5 x 10.24 / 11 = 1.396 m from the end,
    // 5.12 - 1.396 = 3.724 m from the centre.
    EXPECT_EQ(y.dropped[0],
              "EX card, line 7: the source sits 3.724 m from the centre of its element; the "
              "design feeds the centre");
}

TEST(ImportTest, TwoElementsReadAsTheRecordAllows) {
    // The fed element longer than the other: that one is a director, element 1 at 0,
    // with the fed element 2.6 m behind it.
    const struct {
        std::string wires;
        Table want;
    } cases[] = {
        {"GW 1 11 0 -4.82 0 0 4.82 0 0.0125\n" + kDriven, {{9.64, 0, 2.5}, {10.24, -2.6, 2.5}}},
        {kReflector + kDriven, {{10.8, 0, 2.5}, {10.24, 2.6, 2.5}}}};
    for (const auto& c : cases) {
        const yagi::DesignRecord d = imported("two.nec", deck(c.wires), "M");
        expect_table(d, c.want);
        EXPECT_EQ(yagi::element_name(d, 1), c.want[1][1] < 0 ? "Director" : "Reflector");
    }
}

// ---- round trips through the writers

TEST(ExchangeRoundTripTest, ExportedFilesReadBackToTheDesign) {
    const char* files[] = {"3EL20M.INP", "5EL6M.INP", "2ELDIR.INP"};
    for (const char* f : files) {
        SCOPED_TRACE(f);
        const yagi::DesignRecord d =
            yagi::read_design(fixture(f), yagi::kArgelonLimits, yagi::DesignRecord{});
        Table want;
        for (int k = 1; k <= d.n; ++k) {
            want.push_back({yagi::value(d.element(k).length), yagi::value(d.element(k).position),
                            yagi::value(d.element(k).diameter)});
        }
        const std::string nec = nec_deck(d, NecSweep{14.2, 0.0, 1, 21});
        expect_table(imported("x.nec", nec, d.units_code), want);
        expect_table(imported("x.maa", maa_text(d, 14.2, "x"), d.units_code), want);
    }
}

}  // namespace
}  // namespace argelon::testing
