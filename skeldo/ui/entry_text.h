#pragma once
// The text a field offers for a value held in metres and shown in the user's
// unit: the number text without the noise a float unit factor leaves below
// the 12th significant digit, so that 1.25 in read back from metres is offered
// as 1.25 and Enter on it gives 1.25 again.
#include <string>

namespace skeldo {

double without_noise(double x);
std::string entry_text(double x);

}  // namespace skeldo
