// Options / "Taper to Cylindrical" and "Cylindrical to Taper".
#include "skeldo/ui/conversion.h"
#include "skeldo/ui/program.h"

namespace skeldo {

void SkeldoProgram::taper_to_cylindrical() {
    ConversionSequence(*this, Direction::TaperToCylindrical).run();
}

void SkeldoProgram::cylindrical_to_taper() {
    ConversionSequence(*this, Direction::CylindricalToTaper).run();
}

}  // namespace skeldo
