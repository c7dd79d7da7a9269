// Exchanging designs with other antenna programs: `import` reads a NEC-2 deck or
// an MMANA file, recognises the Yagi in it and writes the design file; `export`
// writes a design as a NEC-2 deck or an MMANA file.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "argelon/cli/batch_design.h"
#include "argelon/cli/command_line.h"
#include "argelon/design/version.h"
#include "argelon/nec/maa_file.h"
#include "argelon/nec/nec_deck.h"
#include "argelon/nec/nec_import.h"
#include "argelon/nec/yagi_recognise.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/atomic_file.h"
#include "platform/system/clock.h"

namespace argelon {

namespace {

using Json = nlohmann::ordered_json;

std::string lower_extension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// ---- import

struct ImportOptions {
    std::string input;
    std::string units = "M";
    std::optional<int> driven;
    std::string output;
    bool json = false;
};

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        throw ImportError("cannot read " + path);
    }
    return text.str();
}

// An MMANA file by its extension (or, for another extension, by its wires
// section); a NEC-2 deck otherwise.
WireModel read_wires(const std::string& path) {
    const std::string text = read_text(path);
    const std::string ext = lower_extension(path);
    const bool maa = ext == ".maa" || ext == ".mma" ||
                     (ext != ".nec" && text.find("*** Wires ***") != std::string::npos);
    try {
        return maa ? read_maa(text) : read_nec_deck(text);
    } catch (const ImportError& e) {
        throw ImportError(path + ": " + e.what());
    }
}

Json import_json(const yagi::DesignRecord& design, const std::string& title, const WireModel& wires,
                 const RecognisedYagi& yagi) {
    Json elements = Json::array();
    for (int k = 1; k <= design.n; ++k) {
        const yagi::ElementTexts& e = design.element(k);
        elements.push_back({{"name", yagi::element_name(design, k)},
                            {"length", yagi::value(e.length)},
                            {"position", yagi::value(e.position)},
                            {"diameter", yagi::value(e.diameter)}});
    }
    return {{"title", title},
            {"frequency", wires.frequency ? Json(*wires.frequency) : Json(nullptr)},
            {"units", design.units_code},
            {"elements", elements},
            {"dropped", yagi.dropped}};
}

int run_import(const ImportOptions& opt) {
    refuse_replacing_design(opt.output, opt.input, "-o");
    const WireModel wires = read_wires(opt.input);
    RecognisedYagi yagi;
    try {
        yagi = recognise_yagi(wires, opt.driven);
    } catch (const ImportError& e) {
        throw ImportError(opt.input + ": " + e.what());
    }
    yagi::DesignRecord design = design_of(yagi, opt.units);
    design.file_name = std::filesystem::path(opt.output).filename().string();
    const yagi::SystemClock clock;
    yagi::write_design(design, opt.output, kFileIdentification, clock.date_text());
    const std::string title =
        wires.title.empty() ? std::filesystem::path(opt.input).stem().string() : wires.title;
    if (opt.json) {
        std::cout << import_json(design, title, wires, yagi).dump() << "\n";
    } else {
        for (const std::string& note : yagi.dropped) {
            std::cerr << "argelon: dropped: " << note << "\n";
        }
    }
    return 0;
}

// ---- export

struct ExportOptions {
    std::string input;
    std::string format;
    double frequency = 0.0;
    std::string output;
};

int run_export(const ExportOptions& opt) {
    require_positive(opt.frequency, "--freq");
    refuse_replacing_design(opt.output, opt.input, "-o");
    const LoadedDesign design = load_design(opt.input);
    const std::string text =
        opt.format == "nec"
            ? nec_deck(design.record, NecSweep{opt.frequency, 0.0, 1, kDefaultSegmentsPerHalfWave})
            : maa_text(design.record, opt.frequency,
                       std::filesystem::path(opt.input).stem().string());
    if (opt.output.empty()) {
        std::cout << text;
    } else {
        yagi::write_file_atomically(opt.output, text);
    }
    return 0;
}

}  // namespace

void add_exchange_commands(CLI::App& app, BatchAction& action) {
    {
        auto opt = std::make_shared<ImportOptions>();
        CLI::App* cmd = app.add_subcommand(
            "import", "Read a Yagi from a NEC-2 deck (.nec) or an MMANA file (.maa) as a design");
        cmd->add_option("file", opt->input, "NEC-2 deck (.nec) or MMANA file (.maa)")->required();
        cmd->add_option("--units", opt->units, "Units of the design: E, M, I or C")
            ->check(CLI::IsMember({"E", "M", "I", "C"}))
            ->capture_default_str();
        cmd->add_option("--driven", opt->driven,
                        "Tag (NEC-2) or number (MMANA) of the fed wire, for a file without a "
                        "source");
        file_to_write(cmd->add_option("-o,--output", opt->output, "Design file to write (.INP)"))
            ->required();
        cmd->add_flag("--json", opt->json, "Print the design read as JSON");
        cmd->callback([opt, &action] { action = [opt] { return run_import(*opt); }; });
    }
    {
        auto opt = std::make_shared<ExportOptions>();
        CLI::App* cmd = app.add_subcommand(
            "export", "Write a design as a NEC-2 deck (nec) or an MMANA file (maa)");
        add_design_file_option(cmd, opt->input);
        cmd->add_option("--format", opt->format, "nec or maa")
            ->required()
            ->check(CLI::IsMember({"nec", "maa"}));
        cmd->add_option("--freq", opt->frequency, "Frequency of the file (MHz)")->required();
        file_to_write(cmd->add_option("-o,--output", opt->output,
                                      "File to write; standard output without it"));
        cmd->callback([opt, &action] { action = [opt] { return run_export(*opt); }; });
    }
}

}  // namespace argelon
