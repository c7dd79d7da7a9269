// skeldo taper FILE.INP: Cylindrical to Taper for every element of an ARGELON
// design with one inner schedule, the tip of each found by the search; then
// Save Results and Save as YO.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "common/core/design_file.h"
#include "skeldo/cli/batch_support.h"
#include "skeldo/cli/command_line.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/file_taper.h"
#include "skeldo/core/mounting.h"
#include "skeldo/core/results_report.h"
#include "skeldo/core/yo_file.h"

namespace skeldo {

namespace {

using Json = nlohmann::ordered_json;

struct TaperOptions {
    std::string input;
    std::string sections;
    std::optional<double> frequency;
    std::string algorithm = "original";
    std::string mount = "none";
    std::string plate;
    std::string plate_algorithm = "w2pv";
    std::optional<double> boom;
    bool json = false;
    std::string report;
    std::string output;
    std::optional<std::string> title;
    bool plate_algorithm_given = false;
};

struct MountSettings {
    Mounting kind = Mounting::None;
    double plate_diameter = 0.0;  // diameter unit; with a plate only
    double boom = 0.0;            // diameter unit; through the boom only
};

MountSettings mount_of(const TaperOptions& opt) {
    MountSettings m;
    m.kind = opt.mount == "plate"     ? Mounting::Plate
             : opt.mount == "through" ? Mounting::ThroughBoom
                                      : Mounting::None;
    if (m.kind != Mounting::Plate && (!opt.plate.empty() || opt.plate_algorithm_given)) {
        throw UsageError("--plate and --plate-algorithm go with --mount plate");
    }
    if (m.kind != Mounting::ThroughBoom && opt.boom) {
        throw UsageError("--boom goes with --mount through");
    }
    if (m.kind == Mounting::Plate) {
        if (opt.plate.empty()) {
            throw UsageError("--mount plate needs --plate THICKNESS,WIDTH,TUBE");
        }
        const std::vector<double> v = parse_numbers(opt.plate, 3, "--plate");
        if (v[0] == 0.0 || v[1] == 0.0) {
            throw UsageError("--plate: the thickness and the width may not be 0");
        }
        const PlateAlgorithm a =
            opt.plate_algorithm == "w6qhs" ? PlateAlgorithm::W6qhs : PlateAlgorithm::W2pv;
        m.plate_diameter = equivalent_plate_diameter({v[0], v[1], v[2]}, a);
    }
    if (m.kind == Mounting::ThroughBoom) {
        if (!opt.boom) {
            throw UsageError("--mount through needs --boom DIAMETER");
        }
        require_positive(*opt.boom, "--boom");
        m.boom = *opt.boom;
    }
    return m;
}

// The schedule in metres, the tip's length left 0 for the search.
std::vector<Section> schedule_of(const std::vector<SectionEntry>& entries, const SkeldoUnits& u,
                                 const MountSettings& m) {
    const std::size_t plate = m.kind == Mounting::Plate ? 1 : 0;
    if (entries.size() < 1 + plate || entries.size() > kMaxTubes + plate) {
        throw UsageError(plate ? "--sections takes the plate section and 1 to 12 tubes"
                               : "--sections takes 1 to 12 tubes");
    }
    std::vector<Section> sections;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SectionEntry& s = entries[i];
        const bool tip = i + 1 == entries.size();
        if (tip ? s.length.has_value() : !(s.length && *s.length > 0.0)) {
            throw UsageError(tip ? "--sections: the tip's length is found; give it as :DIAMETER"
                                 : "--sections: every length but the tip's must be above 0");
        }
        double diameter = s.diameter.value_or(0.0);
        if (!s.diameter && i == 0 && plate && offers_plate_diameter(m.plate_diameter)) {
            diameter = m.plate_diameter;
        }
        if (diameter == 0.0) {
            throw UsageError("--sections: every diameter must be given and not 0");
        }
        sections.push_back(
            {tip ? 0.0 : *s.length * u.length_to_metres, diameter * u.diameter_to_metres / 2.0});
    }
    return sections;
}

std::string title_of(const TaperOptions& opt) {
    if (opt.output.empty()) {
        if (opt.title) {
            throw UsageError("--title goes with -o");
        }
        return {};
    }
    const std::string title =
        opt.title ? *opt.title : std::filesystem::path(opt.input).stem().string();
    if (const std::optional<std::string> problem = yo_title_problem(title)) {
        throw UsageError("--title: " + *problem);
    }
    return title;
}

Json element_json(const TaperTable& t, int j, const TipSearchResult& r, double target) {
    const SkeldoUnits& u = t.units();
    const TaperElement& e = t.element(j);
    Json sections = Json::array();
    for (const Section& s : e.schedule()) {
        sections.push_back({{"length", s.length / u.length_to_metres},
                            {"diameter", 2.0 * s.radius / u.diameter_to_metres}});
    }
    return {{"name", e.name},
            {"target_half_length_m", target},
            {"tip_length_m", r.tip_length},
            {"tip_length", r.tip_length / u.length_to_metres},
            {"evaluations", r.evaluations},
            {"physical_half_length_m", r.physical_half_length},
            {"total_length_text", e.total_length_text},
            {"sections", sections}};
}

// Converts every element with the schedule; returns the JSON of the elements.
Json taper_elements(TaperTable& t, const std::vector<Section>& schedule, const MountSettings& m) {
    Json elements = Json::array();
    for (int j = 1; j <= t.n; ++j) {
        TaperElement& e = t.element(j);
        e.section_count = static_cast<int>(schedule.size());
        std::copy(schedule.begin(), schedule.end(), e.sections.begin());
        e.through_boom = m.kind == Mounting::ThroughBoom;
        try {
            const TipSearchResult r =
                with_data_error(FileType::Inp, [&] { return taper_file_element(t, j, m.boom); });
            elements.push_back(element_json(t, j, r, file_target(t, j)));
        } catch (const TipSearchError& error) {
            throw InputError(e.name + ": " + error.what());
        }
    }
    return elements;
}

int run_taper(const TaperOptions& opt) {
    const MountSettings mount = mount_of(opt);
    const std::string title = title_of(opt);
    const std::vector<SectionEntry> entries = parse_sections(opt.sections);
    refuse_replacing_input(opt.report, opt.input, "--report");
    refuse_replacing_input(opt.output, opt.input, "-o");
    SkeldoDesign design = read_argelon_file(opt.input, 'E');
    TaperTable& t = design.table;
    const std::vector<Section> schedule = schedule_of(entries, t.units(), mount);
    if (opt.frequency) {
        require_positive(*opt.frequency, "--freq");
        set_frequency(t, *opt.frequency);
    } else if (!(t.frequency > 0.0)) {
        throw UsageError("--freq is required: the reflector's length is in no band");
    }
    t.algorithm = algorithm_of(opt.algorithm);
    Json out = {{"frequency", t.frequency}};
    if (mount.kind == Mounting::Plate) {
        out["plate_diameter"] = mount.plate_diameter;
    }
    out["elements"] = taper_elements(t, schedule, mount);
    const std::string report = results_report(t, FileType::Inp);
    if (!opt.report.empty()) {
        write_results_file(opt.report, report);
    }
    if (!opt.output.empty()) {
        const YoHeader header = yo_header_for(t, title);
        switch_to_yo_units(t);
        try {
            write_yo_file(t, header, opt.output);
        } catch (const yagi::DesignFileError& e) {
            throw InputError(e.what());  // a value the file cannot hold: not a loading error
        }
    }
    if (opt.json) {
        std::cout << out.dump() << "\n";
    } else {
        std::string text = report;
        std::erase(text, '\r');
        std::cout << text;
    }
    return 0;
}

void add_taper_options(CLI::App* cmd, TaperOptions& opt) {
    cmd->add_option("file", opt.input, "ARGELON design file (.INP)")->required();
    cmd->add_option("--sections", opt.sections,
                    "Half-element schedule \"L1:D1,...,:Dtip\", section 1 next to the boom, "
                    "the tip's length left to the search (length and diameter units of the "
                    "design); with a plate, section 1 is the plate section")
        ->required();
    cmd->add_option("--freq", opt.frequency, "Design frequency in MHz (default: guessed)");
    cmd->add_option("--algorithm", opt.algorithm, "W2PV variant")
        ->transform(CLI::IsMember({"original", "modified"}, CLI::ignore_case));
    cmd->add_option("--mount", opt.mount, "Boom mounting")
        ->transform(CLI::IsMember({"none", "plate", "through"}, CLI::ignore_case));
    cmd->add_option("--plate", opt.plate,
                    "Plate thickness, width and first tube diameter \"T,W,D\" (diameter unit)");
    cmd->add_option("--plate-algorithm", opt.plate_algorithm, "Plate rule")
        ->transform(CLI::IsMember({"w2pv", "w6qhs"}, CLI::ignore_case));
    cmd->add_option("--boom", opt.boom, "Boom diameter (diameter unit)");
    cmd->add_flag("--json", opt.json, "Print the conversion as JSON");
    file_to_write(cmd->add_option("--report", opt.report, "Write the results report (.TAP)"));
    file_to_write(
        cmd->add_option("-o,--output", opt.output, "Save the result as a YO design file (.YAG)"));
    cmd->add_option("--title", opt.title, "Title line of the YO file (default: the file's name)");
}

}  // namespace

void add_taper_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<TaperOptions>();
    CLI::App* cmd = app.add_subcommand(
        "taper", "Taper schedules for the elements of an ARGELON design (Cylindrical to Taper)");
    add_taper_options(cmd, *opt);
    cmd->callback([opt, cmd, &action] {
        opt->plate_algorithm_given = cmd->count("--plate-algorithm") > 0;
        action = [opt] { return run_taper(*opt); };
    });
}

}  // namespace skeldo
