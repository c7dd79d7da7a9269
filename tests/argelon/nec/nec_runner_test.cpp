#include "argelon/nec/nec_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "argelon/nec/nec_output.h"
#include "tests/argelon/nec/nec_test_support.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {
namespace {

// Points TMPDIR at a fresh directory for the test, so that what the runner
// leaves behind can be seen; restores the variable afterwards.
class OwnTemporaryDirectory {
  public:
    bool empty() const { return std::filesystem::is_empty(dir_.path()); }

  private:
    yagi::test::TempDir dir_;
    ScopedEnvironment tmpdir_{"TMPDIR", dir_.str()};
};

TEST(NecRunnerTest, AMissingProgramIsReportedAsNotInstalled) {
    const OwnTemporaryDirectory tmp;
    EXPECT_THROW(run_nec(kDipoleDeck, "argelon-test-no-such-program"), NecNotInstalled);
    EXPECT_TRUE(tmp.empty());
}

TEST(NecRunnerTest, AFailingProgramIsAnErrorAndLeavesNothingBehind) {
    const OwnTemporaryDirectory tmp;
    try {
        run_nec(kDipoleDeck, "false");
        FAIL() << "no NecRunError";
    } catch (const NecRunError& e) {
        EXPECT_STREQ(e.what(), "false failed (exit status 1)");
    }
    EXPECT_TRUE(tmp.empty());
}

class Nec2cTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!nec2c_available()) {
            GTEST_SKIP() << "nec2c is not installed";
        }
    }
};

TEST_F(Nec2cTest, OurDecksAndTheHandWrittenOnesGiveTheSameResults) {
    const OwnTemporaryDirectory tmp;
    const struct {
        std::string ours;
        std::string_view hand;
    } pairs[] = {{nec_deck(thin_dipole(), kDipoleSweep), kDipoleDeck},
                 {nec_deck(three_element_yagi(), kYagiSweep), kYagiDeck}};
    for (const auto& p : pairs) {
        const NecOutput a = parse_nec_output(run_nec(p.ours));
        const NecOutput b = parse_nec_output(run_nec(p.hand));
        ASSERT_EQ(a.wires.size(), b.wires.size());
        for (std::size_t k = 0; k < a.wires.size(); ++k) {
            EXPECT_EQ(a.wires[k].segments, b.wires[k].segments);
        }
        ASSERT_EQ(a.steps.size(), b.steps.size());
        for (std::size_t i = 0; i < a.steps.size(); ++i) {
            EXPECT_EQ(a.steps[i].frequency, b.steps[i].frequency);
            EXPECT_EQ(a.steps[i].source_segment, b.steps[i].source_segment);
            EXPECT_EQ(a.steps[i].r, b.steps[i].r);
            EXPECT_EQ(a.steps[i].x, b.steps[i].x);
            EXPECT_EQ(a.steps[i].gain_dbi, b.steps[i].gain_dbi);
            EXPECT_EQ(a.steps[i].fb_db, b.steps[i].fb_db);
        }
    }
    EXPECT_TRUE(tmp.empty());
}

TEST_F(Nec2cTest, TheThinDipoleLooksLikeADipole) {
    const NecOutput out = parse_nec_output(run_nec(kDipoleDeck));
    ASSERT_EQ(out.steps.size(), 1u);
    const NecStep& s = out.steps[0];
    EXPECT_EQ(s.source_tag, 1);
    EXPECT_EQ(s.source_segment, 11);
    // A half-wave dipole in free space: 2.15 dBi broadside (textbook value, 1.64
    // numeric), the same gain to the front and the back, and a radiation
    // resistance near 73 ohms (a little less for a wire slightly under a half wave).
    EXPECT_NEAR(s.gain_dbi, 2.15, 0.05);
    EXPECT_EQ(s.fb_db, 0.0);
    EXPECT_NEAR(s.r, 73.0, 8.0);
}

TEST_F(Nec2cTest, ARefusedDeckReportsNec2csMessage) {
    std::string deck(kDipoleDeck);
    deck.replace(deck.find("0.001"), 5, "0");  // a wire without radius
    try {
        run_nec(deck);
        FAIL() << "no NecRunError";
    } catch (const NecRunError& e) {
        EXPECT_NE(std::string(e.what()).find("GEOMETRY DATA CARD ERROR"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace argelon::testing
