// The mounting step of the conversion sequence: the plate dialog (algorithm,
// thickness, width and first tube), the boom prompt, and the cylindrical
// diameter asked when either goes back.
#include <string>

#include "common/core/number_text.h"
#include "common/ui/status_line.h"
#include "skeldo/core/mounting.h"
#include "skeldo/ui/conversion.h"

namespace skeldo {

namespace {

struct PlateValue {
    const char* prompt;
    double Plate::*field;
};

constexpr PlateValue kPlateValues[] = {
    {"Enter Thickness of Plate (", &Plate::thickness},
    {"Enter Width of Plate (", &Plate::width},
    {"Enter Diameter of first element tube (", &Plate::tube_diameter},
};

std::string default_of(double x) {
    return x != 0.0 ? yagi::numtext(x) : std::string();
}

}  // namespace

ConversionSequence::Step ConversionSequence::mounting(int j) {
    for (;;) {
        if (mounting_step(j) == Step::Next) {
            return Step::Next;
        }
        if (cylindrical_diameter(j) == Step::Restart) {
            return Step::Restart;
        }
    }
}

ConversionSequence::Step ConversionSequence::mounting_step(int j) {
    TaperElement& e = t_.element(j);
    if (!st_.mounting) {
        return Step::Next;  // none chosen since New: the flag stays as it is
    }
    switch (*st_.mounting) {
        case Mounting::None:
            e.through_boom = false;
            return Step::Next;
        case Mounting::Plate:
            e.through_boom = false;
            // The plate of element 1 stays in force for the others.
            return j == 1 ? plate_dialog() : Step::Next;
        case Mounting::ThroughBoom:
            e.through_boom = true;
            return boom_prompt();
    }
    return Step::Next;
}

ConversionSequence::Step ConversionSequence::plate_dialog() {
    const int answer = tk_.alert_box(yagi::AlertStyle::Centred, "Select Plate Algorithm", 9, 10, 11,
                                     70, "W2PV", "W6QHS", "CANCEL");
    if (answer != 1 && answer != 2) {
        return Step::Next;  // no plate section
    }
    st_.plate_algorithm = answer == 1 ? PlateAlgorithm::W2pv : PlateAlgorithm::W6qhs;
    for (int which = 0; which < 3;) {
        if (plate_value(which) == Step::Next) {
            ++which;
        } else if (which == 0) {
            return Step::Back;
        } else {
            --which;
        }
    }
    st_.plate_section = true;
    st_.plate_diameter = equivalent_plate_diameter(st_.plate, st_.plate_algorithm);
    p_.print_at(5, 1, plate_diameter_line(st_.plate_diameter, t_.units()), st_.normal());
    return Step::Next;
}

ConversionSequence::Step ConversionSequence::plate_value(int which) {
    const PlateValue& pv = kPlateValues[which];
    const std::string prompt = pv.prompt + std::string(t_.units().diameter_label) + ")";
    double& kept = st_.plate.*pv.field;
    for (;;) {
        const PromptAnswer a = p_.value_prompt(prompt, default_of(kept), 8);
        if (a.escaped()) {
            return Step::Back;
        }
        const double x = a.unchanged() ? kept : a.value();
        // Thickness and width above 0. The tube may be 0 (a plate alone) for
        // W6QHS; the W2PV rule takes the tube's logarithm, so it needs one.
        const bool tube = which == 2;
        const bool zero_tube_allowed = tube && st_.plate_algorithm == PlateAlgorithm::W6qhs;
        if (x > 0.0 || (x == 0.0 && zero_tube_allowed)) {
            kept = x;
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

ConversionSequence::Step ConversionSequence::boom_prompt() {
    const std::string prompt = "Boom Diameter (" + std::string(t_.units().diameter_label) + ")";
    double& boom = st_.boom_diameter;
    for (;;) {
        const PromptAnswer a = p_.value_prompt(prompt, default_of(boom), 8);
        if (a.escaped()) {
            boom = 0.0;
            return Step::Back;
        }
        const double x = a.unchanged() ? boom : a.value();
        if (x > 0.0) {
            boom = x;
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

ConversionSequence::Step ConversionSequence::cylindrical_diameter(int j) {
    const SkeldoUnits& u = t_.units();
    const std::string prompt =
        "Cylindrical diameter of " + prompt_name(j) + " (" + std::string(u.diameter_label) + ") = ";
    for (;;) {
        const PromptAnswer a = p_.value_prompt(prompt, "", 8);
        if (a.escaped()) {
            return Step::Restart;
        }
        if (a.value() > 0.0) {
            t_.reference_radius = a.value() * u.diameter_to_metres / 2.0;
            return Step::Next;
        }
        yagi::error_beep(tk_);
    }
}

}  // namespace skeldo
