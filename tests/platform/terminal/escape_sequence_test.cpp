// Escape sequences decoded whatever the terminal description says: every common
// form of the editing and function keys, unknown sequences dropped whole, and
// Escape, Alt+O and Alt+[ kept apart from sequences by the escape delay.
#include "platform/terminal/escape_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yagi {
namespace {

// The characters after the Escape as they arrive: '|' marks the escape delay
// passing with nothing read; past the end the delay always passes.
class ScriptedInput {
  public:
    explicit ScriptedInput(std::string script) : script_(std::move(script)) {}
    std::optional<char32_t> next() {
        if (pos_ >= script_.size())
            return std::nullopt;
        const char c = script_[pos_++];
        if (c == '|')
            return std::nullopt;
        return static_cast<char32_t>(static_cast<unsigned char>(c));
    }
    // What the decoder has not taken.
    std::string rest() const { return script_.substr(std::min(pos_, script_.size())); }

  private:
    std::string script_;
    std::size_t pos_ = 0;
};

EscapeDecoding decode(ScriptedInput& in) {
    return decode_escape([&] { return in.next(); });
}

struct SequenceCase {
    const char* after_escape;
    Key key;
};

class KnownSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KnownSequence, GivesItsKeyAndReadsNothingMore) {
    ScriptedInput in(std::string(GetParam().after_escape) + "x");
    const EscapeDecoding d = decode(in);
    EXPECT_EQ(d, (EscapeDecoding{GetParam().key, std::nullopt})) << GetParam().after_escape;
    EXPECT_EQ(in.rest(), "x");
}

INSTANTIATE_TEST_SUITE_P(EditingKeys, KnownSequence,
                         ::testing::Values(
                             // xterm, VT220 and tmux forms
                             SequenceCase{"[H", keys::kHome}, SequenceCase{"[F", keys::kEnd},
                             SequenceCase{"OH", keys::kHome}, SequenceCase{"OF", keys::kEnd},
                             SequenceCase{"[1~", keys::kHome}, SequenceCase{"[4~", keys::kEnd},
                             SequenceCase{"[2~", keys::kIns}, SequenceCase{"[3~", keys::kDel},
                             SequenceCase{"[5~", keys::kPgUp}, SequenceCase{"[6~", keys::kPgDn},
                             // rxvt
                             SequenceCase{"[7~", keys::kHome}, SequenceCase{"[8~", keys::kEnd},
                             // cursor keys, normal and application mode, and with modifiers
                             SequenceCase{"[A", keys::kUp}, SequenceCase{"OB", keys::kDown},
                             SequenceCase{"[C", keys::kRight}, SequenceCase{"OD", keys::kLeft},
                             SequenceCase{"[1;5H", keys::kHome}, SequenceCase{"[3;2~", keys::kDel},
                             SequenceCase{"[Z", keys::kShiftTab},
                             // the keypad in application mode
                             SequenceCase{"OM", keys::kEnter}, SequenceCase{"Op", Key{U'0', 0}}));

INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, KnownSequence,
    ::testing::Values(
        SequenceCase{"OP", keys::function_key(1)}, SequenceCase{"OQ", keys::function_key(2)},
        SequenceCase{"OR", keys::function_key(3)}, SequenceCase{"OS", keys::function_key(4)},
        SequenceCase{"[11~", keys::function_key(1)}, SequenceCase{"[14~", keys::function_key(4)},
        SequenceCase{"[15~", keys::function_key(5)}, SequenceCase{"[17~", keys::function_key(6)},
        SequenceCase{"[21~", keys::function_key(10)}, SequenceCase{"[23~", keys::function_key(11)},
        SequenceCase{"[24~", keys::kF12}, SequenceCase{"[1;2P", keys::function_key(1)},
        SequenceCase{"O1;2S", keys::function_key(4)},
        // the Linux console
        SequenceCase{"[[A", keys::function_key(1)}, SequenceCase{"[[E", keys::function_key(5)}));

TEST(EscapeSequence, FunctionKeyScanCodesAreThePcKeyboards) {
    // F1 59 ... F10 68, F11 133, F12 134 (the PC keyboard's scan codes).
    ScriptedInput f10("[21~");
    EXPECT_EQ(decode(f10).key->scan, 68);
    ScriptedInput f11("[23~");
    EXPECT_EQ(decode(f11).key->scan, 133);
}

TEST(EscapeSequence, UnknownSequencesAreReadWholeAndDropped) {
    for (const char* seq : {"[200~", "[I", "[O", "[1;5X", "[99~", "[?1;2c", "Oz", "[[Z"}) {
        ScriptedInput in(std::string(seq) + "q");
        const EscapeDecoding d = decode(in);
        EXPECT_EQ(d, (EscapeDecoding{})) << seq;
        EXPECT_EQ(in.rest(), "q") << seq;
    }
}

TEST(EscapeSequence, AnOldStyleMouseReportIsDroppedWithItsThreeBytes) {
    ScriptedInput in("[M !!q");
    EXPECT_EQ(decode(in), (EscapeDecoding{}));
    EXPECT_EQ(in.rest(), "q");
}

TEST(EscapeSequence, ASequenceCutShortByTheDelayIsDropped) {
    ScriptedInput in("[1|x");
    EXPECT_EQ(decode(in), (EscapeDecoding{}));
    EXPECT_EQ(in.rest(), "x");
}

TEST(EscapeSequence, AControlCharacterInsideASequenceEndsItAndIsReadAgain) {
    ScriptedInput in("[1\r");
    EXPECT_EQ(decode(in), (EscapeDecoding{std::nullopt, U'\r'}));
}

TEST(EscapeSequence, EscapeAloneIsTheEscapeKey) {
    ScriptedInput in("|O");
    EXPECT_EQ(decode(in), (EscapeDecoding{keys::kEscape, std::nullopt}));
    EXPECT_EQ(in.rest(), "O");
}

TEST(EscapeSequence, AltOAndAltBracketStayKeysWhenNothingFollowsWithinTheDelay) {
    ScriptedInput alt_o("O|P");
    EXPECT_EQ(decode(alt_o), (EscapeDecoding{alt_key('O'), std::nullopt}));
    EXPECT_EQ(alt_o.rest(), "P");
    ScriptedInput alt_bracket("[|A");
    EXPECT_EQ(decode(alt_bracket), (EscapeDecoding{keys::kEscape, U'['}));
    EXPECT_EQ(alt_bracket.rest(), "A");
}

TEST(EscapeSequence, AltLetterAndOtherCharactersAfterEscape) {
    ScriptedInput alt_f("f");
    EXPECT_EQ(decode(alt_f), (EscapeDecoding{alt_key('F'), std::nullopt}));
    ScriptedInput escape_twice("\x1b");
    EXPECT_EQ(decode(escape_twice), (EscapeDecoding{keys::kEscape, U'\x1b'}));
    ScriptedInput escape_digit("5");
    EXPECT_EQ(decode(escape_digit), (EscapeDecoding{keys::kEscape, U'5'}));
}

}  // namespace
}  // namespace yagi
