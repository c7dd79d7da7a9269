#pragma once
// Cylindrical to tapered: the length of the outermost section (the tip) that
// makes a tapered half element electrically equal to a uniform one, found by
// lengthening the tip in steps of 1% and then 0.1% until the W2PV equivalent
// half-length reaches the wanted one.
#include <functional>
#include <span>
#include <stdexcept>

#include "skeldo/core/taper_table.h"

namespace skeldo {

// The search gives up after this many W2PV evaluations.
constexpr int kMaxTipEvaluations = 10000;

// The search found no tip; what() says why in words for the screen.
class TipSearchError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The search was stopped from outside (the user pressed Escape).
class TipSearchStopped : public TipSearchError {
  public:
    TipSearchStopped() : TipSearchError("Search stopped") {}
};

// Asked before every evaluation; false stops the search. A screen looks at
// its keyboard here; the poll may also throw to leave at once.
using TipSearchPoll = std::function<bool()>;

struct TipSearchResult {
    double tip_length = 0.0;            // metres
    double physical_half_length = 0.0;  // metres, all sections
    int evaluations = 0;                // W2PV evaluations made
};

// Finds the tip length of `sections` (the last one is the tip; its length is
// written, its old length never read) whose equivalent half-length reaches
// `target` (metres), on a grid of 0.1% steps. Throws TipSearchError when the
// inner sections leave no room for a tip, when the first tip tried is already
// electrically too long (the search only lengthens), or after
// kMaxTipEvaluations evaluations; TipSearchStopped when `poll` says stop;
// yagi::RunTimeError as w2pv_equivalent does.
TipSearchResult tip_search(std::span<Section> sections, double target, double wavelength,
                           double reference_radius, double k, const TipSearchPoll& poll = {});

// Element j of the table with its wavelength, reference radius and algorithm.
// Its results are then those of store_equivalent() with the target: the target
// is the equivalent half-length.
TipSearchResult tip_search(TaperTable& t, int j, double target, const TipSearchPoll& poll = {});

}  // namespace skeldo
