// argelon design FILE.INP [--json] [-o OUT.INP]: reads a design file, shows it
// and its derived geometry, or writes it back as Save does.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "argelon/cli/batch_design.h"
#include "argelon/cli/command_line.h"
#include "argelon/design/version.h"
#include "common/core/design_file.h"
#include "common/core/design_record.h"
#include "platform/system/clock.h"
#include "platform/system/pc_text.h"

namespace argelon {

namespace {

struct DesignOptions {
    std::string input;
    std::string output;
    bool json = false;
};

nlohmann::ordered_json design_json(const yagi::DesignRecord& design) {
    const yagi::EngineGeometry g = yagi::derive_engine_geometry(design);
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    nlohmann::ordered_json half_length = nlohmann::ordered_json::array();
    nlohmann::ordered_json position = nlohmann::ordered_json::array();
    nlohmann::ordered_json radius = nlohmann::ordered_json::array();
    for (int k = 1; k <= design.n; ++k) {
        const yagi::ElementTexts& e = design.element(k);
        elements.push_back({{"name", yagi::element_name(design, k)},
                            {"length", yagi::pc_text_to_utf8(e.length)},
                            {"position", yagi::pc_text_to_utf8(e.position)},
                            {"diameter", yagi::pc_text_to_utf8(e.diameter)}});
        const auto i = static_cast<std::size_t>(k);
        half_length.push_back(g.h[i]);
        position.push_back(g.y[i]);
        radius.push_back(g.a[i]);
    }
    return {
        {"n", design.n},
        {"units", yagi::pc_text_to_utf8(design.units_code)},
        {"elements", elements},
        {"geometry", {{"half_length", half_length}, {"position", position}, {"radius", radius}}},
        {"wavelength_constant", g.wavelength_constant}};
}

void print_table(const yagi::DesignRecord& design) {
    const yagi::UnitSystem& u = *design.units;
    std::cout << design.n << " elements, units " << design.units_code << " (" << u.menu_text
              << ")\n";
    for (int k = 1; k <= design.n; ++k) {
        const yagi::ElementTexts& e = design.element(k);
        std::cout << yagi::element_name(design, k) << ": length " << e.length << " "
                  << u.length_label << ", position " << e.position << " " << u.length_label
                  << ", diameter " << e.diameter << " " << u.diameter_label << "\n";
    }
}

int run_design(const DesignOptions& opt) {
    const yagi::DesignRecord start;  // start-up units
    const yagi::DesignRecord design = yagi::read_design(opt.input, yagi::kArgelonLimits, start);
    if (!opt.output.empty()) {
        yagi::SystemClock clock;
        yagi::write_design(design, opt.output, kFileIdentification, clock.date_text());
    }
    if (opt.json) {
        std::cout << design_json(design).dump() << "\n";
    } else if (opt.output.empty()) {
        print_table(design);
    }
    return 0;
}

}  // namespace

void add_design_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<DesignOptions>();
    CLI::App* cmd = app.add_subcommand("design", "Read a design file, show it or write it again");
    cmd->add_option("file", opt->input, "Design file (.INP)")->required();
    cmd->add_flag("--json", opt->json, "Print the design and its geometry in metres as JSON");
    file_to_write(
        cmd->add_option("-o,--output", opt->output, "Write the design as Save writes it"));
    cmd->callback([opt, &action] { action = [opt] { return run_design(*opt); }; });
}

}  // namespace argelon
