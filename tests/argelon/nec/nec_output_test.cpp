/*
 * Checks that parse_nec_output turns a saved nec2c listing into wire records and per-frequency
 * results, and that it refuses broken listings with a NecOutputError. The sample is read once into
 * kSample. Every case feeds either the sample unchanged or a copy cut or edited by replaced or
 * cut_before_last. Good inputs all go through expect_sample_results, so CRLF and classic-format
 * variants must yield exactly the figures of the unmodified sample.
 */
#include "argelon/nec/nec_output.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/argelon/nec/nec_test_support.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {
namespace {

// nec2c 1.3's output for the deck `argelon nec 3EL20M.INP --start 14 --step 0.2
// --steps 3` wrote (three wires of 21, 21 and 19 segments; 14.0, 14.2, 14.4 MHz).
// The expected figures below are the ones printed in that file.
const std::string kSample = yagi::test::read_file(fixture("3EL20M-nec2c.out"));

// Each search resumes after the inserted text, so a replacement that contains the pattern (as
// "\r\n" contains "\n") is not matched again and the loop ends.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Wires are expected in tag order, each starting where the previous ended.
void expect_sample_results(const NecOutput& out) {
    ASSERT_EQ(out.wires.size(), 3u);
    const int segments[] = {21, 21, 19};
    // Running totals of the segment counts: 1, then 1 + 21 = 22, then 22 + 21 = 43.
    const int first[] = {1, 22, 43};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(out.wires[k].tag, static_cast<int>(k + 1));
        EXPECT_EQ(out.wires[k].segments, segments[k]);
        EXPECT_EQ(out.wires[k].first_segment, first[k]);
    }
    ASSERT_EQ(out.steps.size(), 3u);
    // "TAG 2 SEG 32": absolute segment 32 is the 11th of wire 2 (segments 22 to 42).
    const double frequency[] = {14.0, 14.2, 14.4};
    const double r[] = {34.441, 28.064, 20.245};
    const double x[] = {-15.417, -3.9, 12.116};
    const double forward[] = {7.25, 7.43, 7.76};
    const double rear[] = {-18.38, -19.87, -8.78};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const NecStep& s = out.steps[i];
        EXPECT_DOUBLE_EQ(s.frequency, frequency[i]);
        EXPECT_EQ(s.source_tag, 2);
        EXPECT_EQ(s.source_segment, 11);
        EXPECT_DOUBLE_EQ(s.r, r[i]);
        EXPECT_DOUBLE_EQ(s.x, x[i]);
        EXPECT_DOUBLE_EQ(s.gain_dbi, forward[i]);
        EXPECT_DOUBLE_EQ(s.rear_gain_dbi, rear[i]);
        // Front-to-back is the forward minus the rearward gain, e.g. 7.25 - (-18.38) = 25.63 dB at
        // 14.0 MHz.
        EXPECT_DOUBLE_EQ(s.fb_db, forward[i] - rear[i]);
    }
}

TEST(NecOutputTest, ReadsWiresImpedanceAndGainsOfTheSample) {
    // An unreadable fixture would give an empty string, which would otherwise surface only as a
    // parse error.
    ASSERT_FALSE(kSample.empty());
    expect_sample_results(parse_nec_output(kSample));
}

TEST(NecOutputTest, ReadsCrLfLinesAndTheClassicFrequencyLine) {
    // Both rewrites keep every figure the same, so the full set of expectations must still hold.
    expect_sample_results(parse_nec_output(replaced(kSample, "\n", "\r\n")));
    // NEC-2 itself prints "FREQUENCY= 1.4000E+01 MHZ".
    expect_sample_results(parse_nec_output(replaced(kSample, "FREQUENCY : ", "FREQUENCY= ")));
}

struct BrokenCase {
    const char* what;
    std::string text;
    const char* message;
};

class NecOutputRefusesTest : public ::testing::TestWithParam<BrokenCase> {};

// Passes only if a NecOutputError is thrown and its text contains the case's message; any other
// exception type escapes and fails the test.
TEST_P(NecOutputRefusesTest, WithAMessageNamingWhatIsMissing) {
    try {
        parse_nec_output(GetParam().text);
        FAIL() << "no NecOutputError";
    } catch (const NecOutputError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Keeps everything before the last occurrence of the marker, so only the final step (14.4 MHz)
// loses that block and what follows; a marker that is absent gives npos and keeps the whole
// sample.
std::string cut_before_last(const std::string& marker) {
    return kSample.substr(0, kSample.rfind(marker));
}

// The what field becomes the test-name suffix, so it uses only letters and underscores. In
// source_off_the_wires, the excitation moves to segment 50, which lies on wire 3 (segments 43 to
// 61), not on tag 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NecOutputRefusesTest,
    ::testing::Values(
        BrokenCase{"empty", "", "no wires"},
        // What nec2c writes before it stops on a bad card: the structure, no frequency.
        BrokenCase{"stopped_on_a_card", kSample.substr(0, kSample.find("DATA CARD No:")),
                   "no frequency"},
        BrokenCase{"no_rear_gain", cut_before_last("   90.00    180.00"),
                   "lacks the forward or rearward gain at 14.4 MHz"},
        BrokenCase{"no_impedance", cut_before_last("ANTENNA INPUT PARAMETERS"),
                   "no feed impedance at 14.4 MHz"},
        BrokenCase{"source_off_the_wires",
                   replaced(kSample, "    2    32  1.0000E+00", "    2    50  1.0000E+00"),
                   "segment 50, which no wire of tag 2 holds"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace argelon::testing
