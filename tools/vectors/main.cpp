// yagi_vectors OUTDIR: writes the conformance vectors (JSON) into OUTDIR.
// SOURCE_DATE_EPOCH must be set: it fixes the date line of the design files.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/system/clock.h"
#include "tools/vectors/design_file_vectors.h"
#include "tools/vectors/long_yagi_vectors.h"
#include "tools/vectors/taper_vectors.h"
#include "tools/vectors/vector_json.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: yagi_vectors OUTDIR\n";
        return 2;
    }
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!yagi::parse_source_date_epoch(epoch)) {
        std::cerr << "yagi_vectors: set SOURCE_DATE_EPOCH (the vectors' date)\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        const yagi::SystemClock clock;
        vectors::write_json(dir / "taper_equivalent.json", vectors::taper_equivalent_vectors());
        vectors::write_json(dir / "tip_search.json", vectors::tip_search_vectors());
        vectors::write_json(dir / "mounting.json", vectors::mounting_vectors());
        vectors::write_json(dir / "long_yagi.json", vectors::long_yagi_vectors());
        vectors::write_json(dir / "design_file.json",
                            vectors::design_file_vectors(clock.date_text()));
    } catch (const std::exception& e) {
        std::cerr << "yagi_vectors: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
