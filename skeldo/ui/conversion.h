#pragma once
// The conversion sequence of both Options commands: the design frequency, the
// reference (cylindrical) diameter and the number of elements, then element by
// element its cylindrical length (Cylindrical to Taper), its mounting, its
// number of tubes and its section table, and its result with the end-to-end
// length. A YO design's Taper to Cylindrical converts the whole design at once
// after the first two questions.
#include <string>

#include "skeldo/ui/program.h"

namespace skeldo {

enum class Direction { TaperToCylindrical, CylindricalToTaper };

class SectionTable;

class ConversionSequence {
  public:
    ConversionSequence(SkeldoProgram& program, Direction direction);

    // Runs until the last element is done or the user leaves.
    void run();

  private:
    // How a step ends: on to the next, back one step, the whole sequence again
    // from the frequency prompt, or the end of the command.
    enum class Step { Next, Back, Restart, End };
    enum class Opening { End, Elements, Batch };

    Opening opening();
    Step ask_frequency();
    Step ask_reference();
    Step ask_reference_diameter();
    Step ask_element_count();
    void batch_conversion();

    Step convert_elements();
    Step convert_element(int j);
    // Cylindrical to Taper: the element's cylindrical length, from the loaded
    // ARGELON design or typed.
    Step cylindrical_length(int j);
    void show_file_element(int j);
    // The mounting step; when it goes back, the cylindrical-diameter prompt
    // and the mounting step again.
    Step mounting(int j);
    Step mounting_step(int j);
    Step plate_dialog();
    Step plate_value(int which);
    Step boom_prompt();
    Step cylindrical_diameter(int j);
    // Tube count, section table and result until the element is done.
    Step tubes_and_table(int j);
    Step tube_count(int j);
    // The element's result: false when the table is to be filled again (the
    // search found no tip or was stopped).
    bool result(int j, const SectionTable& table);
    bool taper_result(int j, const SectionTable& table);
    void finish_element(int j);

    bool tapering() const { return direction_ == Direction::CylindricalToTaper; }
    // The element name of the prompts: only in Cylindrical to Taper of a typed
    // design of more than one element.
    std::string prompt_name(int j) const;

    SkeldoProgram& p_;
    yagi::Toolkit& tk_;
    SkeldoState& st_;
    TaperTable& t_;
    Direction direction_;
    double target_ = 0.0;  // Cylindrical to Taper: the wanted half-length, metres
    int total_row_ = 0;    // where the end-to-end length goes
};

}  // namespace skeldo
