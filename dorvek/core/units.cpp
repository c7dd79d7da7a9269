#include "dorvek/core/units.h"

#include "common/core/checked_math.h"

namespace dorvek {

char units_code(Units u) {
    switch (u) {
        case Units::Inches:
            return 'I';
        case Units::Centimetres:
            return 'C';
        case Units::Wavelengths:
            return 'W';
    }
    return 'I';
}

std::string_view units_label(Units u) {
    switch (u) {
        case Units::Inches:
            return "in.";
        case Units::Centimetres:
            return "cm";
        case Units::Wavelengths:
            return "WL";
    }
    return "in.";
}

double inches_per_wavelength(double frequency) {
    return yagi::checked_divide(kInchesPerWavelengthMHz, frequency);
}

double centimetres_per_wavelength(double frequency) {
    return yagi::checked_divide(kCentimetresPerWavelengthMHz, frequency);
}

double wavelength_in_units(double frequency, Units u) {
    switch (u) {
        case Units::Inches:
            return inches_per_wavelength(frequency);
        case Units::Centimetres:
            return centimetres_per_wavelength(frequency);
        case Units::Wavelengths:
            break;
    }
    return 1.0;
}

double to_wavelengths(double x, double frequency, Units u) {
    switch (u) {
        case Units::Inches:
            return yagi::checked_divide(x * frequency, kInchesPerWavelengthMHz);
        case Units::Centimetres:
            return yagi::checked_divide(x * frequency, kCentimetresPerWavelengthMHz);
        case Units::Wavelengths:
            break;
    }
    return x;
}

double in_centimetres(double wavelengths, double frequency) {
    return yagi::checked_divide(wavelengths * kCentimetresPerWavelengthMHz, frequency);
}

double in_inches(double wavelengths, double frequency) {
    return yagi::checked_divide(wavelengths * kInchesPerWavelengthMHz, frequency);
}

double from_wavelengths(double wavelengths, double frequency, Units u) {
    switch (u) {
        case Units::Inches:
            return in_inches(wavelengths, frequency);
        case Units::Centimetres:
            return in_centimetres(wavelengths, frequency);
        case Units::Wavelengths:
            break;
    }
    return wavelengths;
}

}  // namespace dorvek
