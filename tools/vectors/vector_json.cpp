#include "tools/vectors/vector_json.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vectors {

double rounded(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", kSignificantDigits, x);
    return std::strtod(text, nullptr);
}

Json rounded_array(std::span<const double> values) {
    Json out = Json::array();
    for (const double v : values) {
        out.push_back(rounded(v));
    }
    return out;
}

void write_json(const std::filesystem::path& path, const Json& document) {
    std::ofstream out(path, std::ios::binary);
    out << document.dump(2) << "\n";
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace vectors
