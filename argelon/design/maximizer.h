#pragma once
// The maximizer's search, free of screens: which objective and dimension a menu
// item stands for, the names of the element list, and the one-dimensional hill
// climb with multiplicative steps (a coarse search, then a fine one around the
// best point) that decides after every evaluated design what to try next.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/design_record.h"

namespace argelon {

enum class MaximizeObjective { ForwardGain = 1, FrontToBack = 2 };
enum class MaximizeDimension { Length = 1, Position = 2 };

struct MaximizeChoice {
    MaximizeObjective objective = MaximizeObjective::ForwardGain;
    MaximizeDimension dimension = MaximizeDimension::Length;
};

// Maximize menu item 1..4; nothing for any other item.
std::optional<MaximizeChoice> maximize_choice(int item);

// " Forward Gain" or " F/B".
std::string_view objective_text(MaximizeObjective objective);
// " element" (length) or " spacing" (position).
std::string_view dimension_text(MaximizeDimension dimension);

// Relative step: 0.01 / 0.002 for lengths, 0.04 / 0.008 for positions.
double step_size(MaximizeDimension dimension, bool fine);

// The element list: "Reflector" (or "Director" in a two-element design whose
// driven element stands ahead of it), "Driver", "Director # 1", ...
std::vector<std::string> maximize_element_names(const yagi::DesignRecord& design);

// What the caller does after one evaluated design.
struct ClimbStep {
    bool heading = false;      // the initial design: the table heading, its row on row 4
    bool open_window = false;  // the rows below the initial one start scrolling
    bool print_row = false;    // list the value just evaluated
    bool finished = false;
    double next_value = 0.0;  // not finished: the value to write into the field next
    double proposal = 0.0;    // finished: the best value found
};

class HillClimb {
  public:
    // `reversed`: the first trial goes towards smaller values (a two-element
    // design whose driven element stands at a negative position).
    HillClimb(MaximizeDimension dimension, bool reversed);

    // One step: `metric` is the gain or F/B of the design evaluated while the
    // field held `value`.
    ClimbStep step(double metric, double value);

    // 1 for the initial design, then one more after every continuing step.
    int iteration() const { return i_; }
    bool fine() const { return fine_; }
    int direction() const { return d_; }
    double factor() const { return f_; }

  private:
    double compute_factor() const;
    ClimbStep compare_with_best(double metric, double value);

    MaximizeDimension dimension_;
    bool reversed_;
    int i_ = 1;
    int d_ = -1;
    bool fine_ = false;
    double f_ = 1.0;
    double r_ = 0.0;  // metric of the initial design
    double b_ = 0.0;  // best metric so far
};

}  // namespace argelon
