#include "argelon/design/maximizer.h"

#include <cmath>

#include "common/core/number_text.h"

namespace argelon {

namespace {

// The best metric at the start of the fine search: any design beats it.
constexpr double kFineStartBest = -99.0;

// Metrics compared to five decimals.
bool same_metric(double a, double b) {
    return yagi::round_even(a * 100000.0) == yagi::round_even(b * 100000.0);
}

}  // namespace

std::optional<MaximizeChoice> maximize_choice(int item) {
    switch (item) {
        case 1:
            return MaximizeChoice{MaximizeObjective::ForwardGain, MaximizeDimension::Length};
        case 2:
            return MaximizeChoice{MaximizeObjective::FrontToBack, MaximizeDimension::Length};
        case 3:
            return MaximizeChoice{MaximizeObjective::ForwardGain, MaximizeDimension::Position};
        case 4:
            return MaximizeChoice{MaximizeObjective::FrontToBack, MaximizeDimension::Position};
        default:
            return std::nullopt;
    }
}

std::string_view objective_text(MaximizeObjective objective) {
    return objective == MaximizeObjective::ForwardGain ? " Forward Gain" : " F/B";
}

std::string_view dimension_text(MaximizeDimension dimension) {
    return dimension == MaximizeDimension::Length ? " element" : " spacing";
}

double step_size(MaximizeDimension dimension, bool fine) {
    if (dimension == MaximizeDimension::Length) {
        return fine ? 0.002 : 0.01;
    }
    return fine ? 0.008 : 0.04;
}

std::vector<std::string> maximize_element_names(const yagi::DesignRecord& design) {
    std::vector<std::string> names;
    for (int k = 1; k <= design.n; ++k) {
        names.push_back(yagi::element_name(design, k));
    }
    return names;
}

HillClimb::HillClimb(MaximizeDimension dimension, bool reversed)
    : dimension_(dimension), reversed_(reversed) {}

double HillClimb::compute_factor() const {
    return 1.0 - d_ * step_size(dimension_, fine_);
}

ClimbStep HillClimb::step(double metric, double value) {
    ClimbStep s;
    if (i_ == 1) {
        d_ = reversed_ ? 1 : -1;
        fine_ = false;
        f_ = compute_factor();
        r_ = metric;
        // A design no better and no worse than the initial one ends the search
        // at the initial value.
        b_ = metric;
        s.heading = true;
        s.print_row = true;
        s.next_value = value * f_;
        ++i_;
        return s;
    }
    if (i_ <= 3 && metric != r_) {
        s.open_window = true;
        s.print_row = true;
        b_ = metric;
        if (metric < r_) {
            // Worse: try the other side of the initial value.
            d_ = -d_;
            f_ = compute_factor();
            s.next_value = value * f_ * f_;
        } else {
            s.next_value = value * f_;
        }
        ++i_;
        return s;
    }
    return compare_with_best(metric, value);
}

ClimbStep HillClimb::compare_with_best(double metric, double value) {
    ClimbStep s;
    if (same_metric(metric, b_)) {
        s.finished = true;
        s.proposal = value / f_;
        return s;
    }
    if (metric > b_) {
        s.print_row = true;
        s.next_value = value * f_;
        b_ = metric;
        ++i_;
        return s;
    }
    if (!fine_) {
        // Back past the best point by a quarter step, then search finely in the
        // same direction. No row is listed, so the count stays.
        s.next_value = value / (f_ * std::pow(f_, 0.25));
        fine_ = true;
        b_ = kFineStartBest;
        f_ = compute_factor();
        return s;
    }
    s.finished = true;
    s.proposal = value / f_;
    return s;
}

}  // namespace argelon
