#include "skeldo/core/tip_search.h"

#include <string>

#include "skeldo/core/w2pv.h"

namespace skeldo {

namespace {

constexpr double kStartFactor = static_cast<double>(0.99f);
constexpr double kCoarseStep = static_cast<double>(1.01f);
constexpr double kFineStep = static_cast<double>(1.001f);

// Evaluates the element with a given tip length, counting and limiting the
// evaluations.
class TipEvaluator {
  public:
    TipEvaluator(std::span<Section> sections, double wavelength, double reference_radius, double k,
                 const TipSearchPoll& poll)
        : sections_(sections),
          wavelength_(wavelength),
          reference_radius_(reference_radius),
          k_(k),
          poll_(poll) {}

    double operator()(double tip) {
        if (poll_ && !poll_()) {
            throw TipSearchStopped();
        }
        if (evaluations_ >= kMaxTipEvaluations) {
            throw TipSearchError("Tip not found after " + std::to_string(kMaxTipEvaluations) +
                                 " tries");
        }
        ++evaluations_;
        sections_.back().length = tip;
        return w2pv_equivalent(sections_, wavelength_, reference_radius_, k_);
    }
    int evaluations() const { return evaluations_; }

  private:
    std::span<Section> sections_;
    double wavelength_;
    double reference_radius_;
    double k_;
    const TipSearchPoll& poll_;
    int evaluations_ = 0;
};

}  // namespace

TipSearchResult tip_search(std::span<Section> sections, double target, double wavelength,
                           double reference_radius, double k, const TipSearchPoll& poll) {
    if (sections.empty()) {
        throw TipSearchError("No sections to search");
    }
    double inner = 0.0;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        inner += sections[i].length;
    }
    double tip = target - inner;
    if (!(tip > 0.0)) {
        throw TipSearchError("Inner sections too long: no room for the tip");
    }
    TipEvaluator evaluate(sections, wavelength, reference_radius, k, poll);
    double equivalent = kStartFactor * target;
    while (target > equivalent) {
        equivalent = evaluate(tip);
        tip *= kCoarseStep;
    }
    // One coarse step below the first tip that reached the target.
    tip /= kCoarseStep * kCoarseStep;
    equivalent *= kStartFactor;
    bool below_target_seen = false;
    while (target > equivalent) {
        equivalent = evaluate(tip);
        below_target_seen = below_target_seen || target > equivalent;
        tip *= kFineStep;
    }
    if (!below_target_seen) {
        // Every tip tried was already long enough: the search, which only
        // lengthens, cannot tell the shortest one.
        throw TipSearchError("Tapered element already too long with the shortest tip tried");
    }
    tip /= kFineStep;
    sections.back().length = tip;
    TipSearchResult r;
    r.tip_length = tip;
    r.evaluations = evaluate.evaluations();
    for (const Section& s : sections) {
        r.physical_half_length += s.length;
    }
    return r;
}

TipSearchResult tip_search(TaperTable& t, int j, double target, const TipSearchPoll& poll) {
    return tip_search(t.element(j).schedule(), target, t.wavelength, t.reference_radius,
                      w2pv_constant(t.algorithm), poll);
}

}  // namespace skeldo
