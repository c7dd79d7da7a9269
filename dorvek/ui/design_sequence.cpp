// Options / "Design to Boom length" and "Design to Min. Gain": the chain of
// prompts with their confirmation windows, then the design and its report.
#include <optional>
#include <string>

#include "common/core/number_text.h"
#include "common/ui/status_line.h"
#include "dorvek/core/gain_boom.h"
#include "dorvek/core/prompts.h"
#include "dorvek/ui/program.h"

namespace dorvek {

namespace {

// The prompts of a design, in the order they chain.
enum class Step { Frequency, BoomLength, Gain, BoomDiameter, ElementDiameter, Finished, Abandoned };

class DesignSequence {
  public:
    explicit DesignSequence(DorvekProgram& program)
        : p_(program), tk_(program.toolkit()), st_(program.state().design) {}

    // The prompts from the frequency on; true when they were all answered and
    // the design computed, false when Escape at the frequency prompt gave up.
    bool run(DesignMode mode) {
        start_design(st_, mode);
        yagi::status_cue(tk_, yagi::Cue::HitEsc);
        Step step = Step::Frequency;
        while (step != Step::Finished && step != Step::Abandoned) {
            step = ask(step);
        }
        if (step == Step::Abandoned) {
            return false;
        }
        finish_design(st_);
        return true;
    }

  private:
    Step ask(Step step) {
        switch (step) {
            case Step::Frequency:
                return frequency();
            case Step::BoomLength:
                return boom_length();
            case Step::Gain:
                return gain();
            case Step::BoomDiameter:
                return boom_diameter();
            case Step::ElementDiameter:
                return element_diameter();
            case Step::Finished:
            case Step::Abandoned:
                break;
        }
        return step;
    }

    // The boom-length or the gain prompt, as the menu item chose.
    Step length_or_gain() const {
        return st_.mode == DesignMode::MinimumGain ? Step::Gain : Step::BoomLength;
    }
    // After the boom: its diameter when the elements pass through it.
    Step after_boom() const {
        return through_boom(st_.mounting) ? Step::BoomDiameter : Step::ElementDiameter;
    }

    Step frequency();
    Step boom_length();
    Step gain();
    Step boom_diameter();
    Step element_diameter();

    // A prompt whose entry is remembered in `last`: nothing after Escape, else the
    // text to check (the last entry for Enter on an empty field).
    std::optional<std::string> entry(std::string_view prompt, std::string& last, bool shown);
    // The confirmation window: true for ACCEPT, false for NO or Escape.
    bool accepted(const std::string& text);

    DorvekProgram& p_;
    yagi::Toolkit& tk_;
    DesignState& st_;
};

Step DesignSequence::frequency() {
    const yagi::FieldResult r = p_.prompt_box(kFrequencyPrompt, yagi::numtext(st_.frequency));
    if (r.escaped()) {
        return Step::Abandoned;
    }
    if (r.end == yagi::FieldEnd::Navigate) {
        return Step::Frequency;
    }
    st_.frequency = frequency_answer(r.code(), st_.frequency);
    return frequency_accepted(st_.frequency) ? length_or_gain() : Step::Frequency;
}

Step DesignSequence::boom_length() {
    const std::optional<std::string> text =
        entry(boom_length_prompt(st_.frequency, st_.units), st_.last.boom_length, true);
    if (!text) {
        // The user may go on with a gain instead.
        return Step::Gain;
    }
    const std::optional<double> length =
        accept_boom_length(yagi::value(*text), st_.frequency, st_.units);
    if (!length) {
        return Step::BoomLength;
    }
    st_.boom_length = *length;
    st_.target_gain = gain_from_boom(*length);
    return accepted(max_gain_message(st_.target_gain)) ? after_boom() : Step::BoomLength;
}

Step DesignSequence::gain() {
    const std::optional<std::string> text = entry(kGainPrompt, st_.last.gain, false);
    if (!text) {
        return Step::Frequency;
    }
    const std::optional<double> gain = accept_gain(yagi::value(*text));
    if (!gain) {
        return Step::Gain;
    }
    st_.target_gain = *gain;
    st_.boom_length = boom_from_gain(*gain);
    return accepted(boom_length_message(st_.boom_length, st_.frequency, st_.units)) ? after_boom()
                                                                                    : Step::Gain;
}

Step DesignSequence::boom_diameter() {
    const std::optional<std::string> text =
        entry(boom_diameter_prompt(st_.frequency, st_.units), st_.last.boom_diameter, true);
    if (!text) {
        return length_or_gain();
    }
    const std::optional<double> diameter =
        accept_boom_diameter(yagi::value(*text), st_.frequency, st_.units);
    if (!diameter) {
        yagi::error_beep(tk_);
        return Step::BoomDiameter;
    }
    st_.boom_diameter = *diameter;
    return Step::ElementDiameter;
}

Step DesignSequence::element_diameter() {
    const std::optional<std::string> text =
        entry(element_diameter_prompt(st_.frequency, st_.units), st_.last.element_diameter, true);
    if (!text) {
        return through_boom(st_.mounting) ? Step::BoomDiameter : length_or_gain();
    }
    const std::optional<double> diameter =
        accept_element_diameter(yagi::value(*text), st_.frequency, st_.units);
    if (!diameter) {
        yagi::error_beep(tk_);
        return Step::ElementDiameter;
    }
    st_.element_diameter = *diameter;
    return Step::Finished;
}

std::optional<std::string> DesignSequence::entry(std::string_view prompt, std::string& last,
                                                 bool shown) {
    const yagi::FieldResult r = p_.prompt_box(prompt, shown ? last : std::string());
    if (r.escaped()) {
        return std::nullopt;
    }
    if (r.end == yagi::FieldEnd::Navigate) {
        // A cursor key ends the field without an entry: the prompt asks again.
        return std::string();
    }
    std::string text = entry_or_last(r.code(), last);
    // Enter on an empty field with nothing before it leaves no entry to remember.
    last = text == kEnterAnswer ? std::string() : text;
    return text;
}

bool DesignSequence::accepted(const std::string& text) {
    const WindowColumns c = confirmation_columns(text);
    return tk_.alert_box(yagi::AlertStyle::LeftAligned, text, 11, c.first, 13, c.last, "ACCEPT",
                         "NO") == 1;
}

}  // namespace

void DorvekProgram::design_to_boom_length() {
    st_.help_context = Help::Mounting;
    if (DesignSequence(*this).run(DesignMode::BoomLength)) {
        show_report();
    }
}

void DorvekProgram::design_to_minimum_gain() {
    st_.help_context = Help::Mounting;
    if (DesignSequence(*this).run(DesignMode::MinimumGain)) {
        show_report();
    }
}

}  // namespace dorvek
