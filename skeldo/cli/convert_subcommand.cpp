// skeldo convert FILE.YAG: Taper to Cylindrical for a whole YO design, as the
// Options menu runs it for a loaded YO file, then Save Results and Save as
// ARGELON.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "common/core/number_text.h"
#include "platform/system/clock.h"
#include "platform/system/pc_text.h"
#include "skeldo/cli/batch_support.h"
#include "skeldo/cli/command_line.h"
#include "skeldo/core/argelon_file.h"
#include "skeldo/core/batch_conversion.h"
#include "skeldo/core/results_report.h"
#include "skeldo/core/yo_file.h"

namespace skeldo {

namespace {

struct ConvertOptions {
    std::string input;
    std::optional<double> frequency;
    std::optional<double> reference;
    std::string algorithm = "original";
    bool json = false;
    std::string output;
    std::string report;
};

// The file's frequency unless one is given; the frequency prompt takes the
// shown value only when it rounds to a nonzero integer.
double conversion_frequency(const std::optional<double>& given, double from_file) {
    if (given) {
        require_positive(*given, "--freq");
        return *given;
    }
    if (yagi::round_even(from_file) == 0.0) {
        throw UsageError("--freq is required: the file gives no design frequency");
    }
    return from_file;
}

nlohmann::ordered_json conversion_json(const TaperTable& t) {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (int j = 1; j <= t.n; ++j) {
        const TaperElement& e = t.element(j);
        elements.push_back({{"name", yagi::pc_text_to_utf8(e.name)},
                            {"length", yagi::pc_text_to_utf8(e.file.length)},
                            {"position", yagi::pc_text_to_utf8(e.file.position)},
                            {"diameter", yagi::pc_text_to_utf8(e.file.diameter)}});
    }
    return {{"frequency", t.frequency}, {"elements", elements}};
}

int run_convert(const ConvertOptions& opt) {
    refuse_replacing_input(opt.report, opt.input, "--report");
    refuse_replacing_input(opt.output, opt.input, "-o");
    SkeldoDesign design = read_yo_file(opt.input);
    TaperTable& t = design.table;
    set_frequency(t, conversion_frequency(opt.frequency, t.frequency));
    t.reference_radius = reference_radius_of(opt.reference, t.units());
    t.algorithm = algorithm_of(opt.algorithm);
    with_data_error(FileType::Yag, [&] { convert_batch(t); });
    if (!opt.report.empty()) {
        write_results_file(opt.report, results_report(t, FileType::Yag));
    }
    if (!opt.output.empty()) {
        write_argelon_file(t, opt.output, yagi::SystemClock().date_text());
    }
    if (opt.json) {
        std::cout << conversion_json(t).dump() << "\n";
        return 0;
    }
    for (const std::string& line : batch_table_lines(t)) {
        std::cout << line << "\n";
    }
    return 0;
}

}  // namespace

void add_convert_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<ConvertOptions>();
    CLI::App* cmd = app.add_subcommand(
        "convert", "Convert a YO design to cylindrical elements (Taper to Cylindrical)");
    cmd->add_option("file", opt->input, "YO design file (.YAG)")->required();
    cmd->add_option("--freq", opt->frequency,
                    "Design frequency in MHz (default: the file's, snapped to its band)");
    cmd->add_option("--reference", opt->reference,
                    "Cylindrical diameter in the diameter unit (default 0.875 in / 2.2225 cm)");
    cmd->add_option("--algorithm", opt->algorithm, "W2PV variant")
        ->required()
        ->transform(CLI::IsMember({"original", "modified"}, CLI::ignore_case));
    cmd->add_flag("--json", opt->json, "Print the converted elements as JSON");
    file_to_write(
        cmd->add_option("-o,--output", opt->output, "Save the result as an ARGELON design file"));
    file_to_write(cmd->add_option("--report", opt->report, "Write the results report (.TAP)"));
    cmd->callback([opt, &action] { action = [opt] { return run_convert(*opt); }; });
}

}  // namespace skeldo
