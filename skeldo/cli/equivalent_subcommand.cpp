// skeldo equivalent: Taper to Cylindrical for one tapered element typed as its
// section schedule.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "skeldo/cli/batch_support.h"
#include "skeldo/cli/command_line.h"
#include "skeldo/core/element_results.h"
#include "skeldo/core/w2pv.h"

namespace skeldo {

namespace {

struct EquivalentOptions {
    std::string units;
    double frequency = 0.0;
    std::optional<double> reference;
    std::string algorithm = "original";
    std::string sections;
    bool json = false;
};

// Every section as the section table takes it: a length above 0 and a
// diameter other than 0.
void set_sections(TaperTable& t, const std::vector<SectionEntry>& entries) {
    if (entries.empty() || entries.size() > static_cast<std::size_t>(kMaxTubes)) {
        throw UsageError("--sections takes 1 to 12 sections");
    }
    const SkeldoUnits& u = t.units();
    TaperElement& e = t.element(1);
    e.section_count = static_cast<int>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SectionEntry& s = entries[i];
        if (!s.length || !(*s.length > 0.0)) {
            throw UsageError("--sections: every length must be above 0");
        }
        if (!s.diameter || *s.diameter == 0.0) {
            throw UsageError("--sections: every diameter must be given and not 0");
        }
        e.sections[i] = {*s.length * u.length_to_metres, *s.diameter * u.diameter_to_metres / 2.0};
    }
}

int run_equivalent(const EquivalentOptions& opt) {
    require_positive(opt.frequency, "--freq");
    TaperTable t;
    t.units_code = opt.units.at(0);
    t.n = 1;
    set_frequency(t, opt.frequency);
    t.reference_radius = reference_radius_of(opt.reference, t.units());
    t.algorithm = algorithm_of(opt.algorithm);
    set_sections(t, parse_sections(opt.sections));
    const double half = with_data_error(FileType::None, [&] { return w2pv_equivalent(t, 1); });
    store_equivalent(t, 1, half);
    store_total_length(t, 1, 0.0);
    const TaperElement& e = t.element(1);
    if (opt.json) {
        const nlohmann::ordered_json out = {{"half_length_m", half},
                                            {"length_text", e.equivalent_length_text},
                                            {"length_wavelengths", e.length_wavelengths},
                                            {"diameter_text", e.diameter_text}};
        std::cout << out.dump() << "\n";
        return 0;
    }
    for (const std::string& line : equivalent_lines(t, 1)) {
        std::cout << line << "\n";
    }
    std::cout << total_length_line(t, 1) << "\n";
    return 0;
}

}  // namespace

void add_equivalent_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<EquivalentOptions>();
    CLI::App* cmd = app.add_subcommand(
        "equivalent", "The cylindrical equivalent of one tapered element (Taper to Cylindrical)");
    cmd->add_option("--units", opt->units, "E feet/inches, M metres/cm, I inches, C cm")
        ->required()
        ->transform(CLI::IsMember({"E", "M", "I", "C"}, CLI::ignore_case));
    cmd->add_option("--freq", opt->frequency, "Design frequency (MHz)")->required();
    cmd->add_option("--reference", opt->reference,
                    "Cylindrical diameter in the diameter unit (default 0.875 in / 2.2225 cm)");
    cmd->add_option("--algorithm", opt->algorithm, "W2PV variant")
        ->required()
        ->transform(CLI::IsMember({"original", "modified"}, CLI::ignore_case));
    cmd->add_option("--sections", opt->sections,
                    "Half-element sections \"L1:D1,L2:D2,...\", section 1 next to the boom "
                    "(lengths in the length unit, diameters in the diameter unit)")
        ->required();
    cmd->add_flag("--json", opt->json, "Print the result as JSON");
    cmd->callback([opt, &action] { action = [opt] { return run_equivalent(*opt); }; });
}

}  // namespace skeldo
