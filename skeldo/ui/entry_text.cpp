#include "skeldo/ui/entry_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/core/number_text.h"

namespace skeldo {

double without_noise(double x) {
    if (!std::isfinite(x)) {
        return x;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", x);
    return std::strtod(text, nullptr);
}

std::string entry_text(double x) {
    return yagi::numtext(without_noise(x));
}

}  // namespace skeldo
