// dorvek design --freq F (--boom L | --gain G) [--units I|C|W]
//   [--mounting boomless|insulated|uninsulated] --element-diameter D
//   [--boom-diameter DB] [--json] [-o OUT.INP] [--print OUT.TXT]
// designs a long Yagi as the Options menu does, with the prompts' range checks,
// and shows, saves or prints it.
#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "common/core/number_text.h"
#include "dorvek/cli/command_line.h"
#include "dorvek/core/design_save.h"
#include "dorvek/core/gain_boom.h"
#include "dorvek/core/print_out.h"
#include "dorvek/core/prompts.h"
#include "dorvek/core/report_screens.h"
#include "platform/system/atomic_file.h"
#include "platform/system/clock.h"
#include "platform/system/output_target.h"
#include "platform/system/pc_text.h"

namespace dorvek {

namespace {

struct DesignOptions {
    std::string frequency;
    std::string boom;
    std::string gain;
    std::string units = "I";
    std::string mounting = "boomless";
    std::string element_diameter;
    std::string boom_diameter;
    std::string output;
    std::string print;
    bool json = false;
};

Units units_of(const std::string& code) {
    switch (std::toupper(static_cast<unsigned char>(code.at(0)))) {
        case 'C':
            return Units::Centimetres;
        case 'W':
            return Units::Wavelengths;
        default:
            return Units::Inches;
    }
}

Mounting mounting_of(const std::string& name) {
    if (name == "uninsulated") {
        return Mounting::ThroughBoomUninsulated;
    }
    return name == "insulated" ? Mounting::ThroughBoomInsulated : Mounting::Boomless;
}

// The value of an option's text, which must be a decimal number and nothing else.
double number(const std::string& text, const char* option) {
    const bool plain =
        !text.empty() && text.find_first_not_of("0123456789.+-eE") == std::string::npos;
    std::size_t used = 0;
    try {
        if (plain) {
            (void)std::stod(text, &used);
        }
    } catch (const std::invalid_argument&) {
        used = 0;
    } catch (const std::out_of_range&) {
        used = text.size();  // too large: the range check refuses it
    }
    if (!plain || used != text.size()) {
        throw UsageError(std::string(option) + ": \"" + text + "\" is not a number");
    }
    return yagi::value(text);
}

InputError out_of_range(const std::string& what, const std::string& text, std::string_view unit,
                        const std::string& range) {
    return InputError(what + " " + text + " " + std::string(unit) + " is out of range (" + range +
                      ")");
}

void check_usage(const DesignOptions& o) {
    if (o.boom.empty() == o.gain.empty()) {
        throw UsageError("give either --boom or --gain");
    }
    const bool boom = through_boom(mounting_of(o.mounting));
    if (boom && o.boom_diameter.empty()) {
        throw UsageError("--boom-diameter is needed when the elements pass through the boom");
    }
    if (!boom && !o.boom_diameter.empty()) {
        throw UsageError("--boom-diameter applies only to elements through the boom");
    }
}

// The boom length (or the gain that gives it), as the boom-length or gain prompt
// takes it.
void read_boom(const DesignOptions& o, DesignInputs& in) {
    const double f = in.frequency;
    if (!o.boom.empty()) {
        const auto length = accept_boom_length(number(o.boom, "--boom"), f, in.units);
        if (!length) {
            throw out_of_range("boom length", o.boom, units_label(in.units),
                               boom_length_range(f, in.units));
        }
        in.boom_length = *length;
        in.target_gain = gain_from_boom(*length);
        return;
    }
    const auto gain = accept_gain(number(o.gain, "--gain"));
    if (!gain) {
        throw out_of_range("gain", o.gain, "dBi", std::string(kGainRange));
    }
    in.target_gain = *gain;
    in.boom_length = boom_from_gain(*gain);
}

DesignInputs read_inputs(const DesignOptions& o) {
    DesignInputs in;
    in.units = units_of(o.units);
    in.mounting = mounting_of(o.mounting);
    in.frequency = number(o.frequency, "--freq");
    if (!frequency_accepted(in.frequency)) {
        throw out_of_range("frequency", o.frequency, "MHz", "above 0 MHz");
    }
    const double f = in.frequency;
    read_boom(o, in);
    if (through_boom(in.mounting)) {
        const auto boom =
            accept_boom_diameter(number(o.boom_diameter, "--boom-diameter"), f, in.units);
        if (!boom) {
            throw out_of_range("boom diameter", o.boom_diameter, units_label(in.units),
                               boom_diameter_range(f, in.units));
        }
        in.boom_diameter = *boom;
    }
    const auto element =
        accept_element_diameter(number(o.element_diameter, "--element-diameter"), f, in.units);
    if (!element) {
        throw out_of_range("element diameter", o.element_diameter, units_label(in.units),
                           element_diameter_range(f, in.units));
    }
    in.element_diameter = *element;
    return in;
}

nlohmann::ordered_json design_json(const Design& d) {
    nlohmann::ordered_json lengths = nlohmann::ordered_json::array();
    nlohmann::ordered_json positions = nlohmann::ordered_json::array();
    for (int i = 1; i <= d.directors(); ++i) {
        lengths.push_back(d.lengths.director_length(i));
        positions.push_back(d.placement.position(i));
    }
    return {{"frequency", d.inputs.frequency},
            {"directors", d.directors()},
            {"elements", d.element_count()},
            {"boom_used_wavelengths", d.placement.used_length},
            {"theoretical_gain_dbd", d.inputs.target_gain},
            {"gain_dbd", d.placement.gain_dbd},
            {"gain_dbi", d.placement.gain_dbd + kDbiOverDbd},
            {"reflector_length", d.lengths.reflector},
            {"driven_length", d.lengths.driven},
            {"director_lengths", lengths},
            {"director_positions", positions},
            {"s0", kFirstSpacing}};
}

// The two report screens one after the other, the table without its pauses.
void print_report(const Design& d) {
    for (const std::string& line : summary_lines(d)) {
        std::cout << line << "\n";
    }
    const ElementTableScreen table = element_table(d);
    std::cout << "\n";
    for (const std::string& line : table.heading) {
        std::cout << line << "\n";
    }
    for (const auto& page : table.pages) {
        for (const std::string& line : page) {
            std::cout << line << "\n";
        }
    }
}

int run_design(const DesignOptions& o) {
    check_usage(o);
    const Design d = compute_design(read_inputs(o));
    if (yagi::replaces(o.print, o.output)) {
        throw InputError("--print: the print-out would replace the design file " +
                         yagi::printable(o.output));
    }
    if (!o.output.empty() && !can_save(d)) {
        throw InputError("-o: " + std::string(kNotSavable));
    }
    if (!o.output.empty()) {
        const yagi::SystemClock clock;
        save_design(d, o.output, clock.date_text());
        if (const auto notice = element_limit_notice(d)) {
            std::cerr << "dorvek: " << *notice << "\n";
        }
    }
    if (!o.print.empty()) {
        yagi::write_file_atomically(o.print, print_out(d));
    }
    if (o.json) {
        std::cout << design_json(d).dump() << "\n";
    } else {
        print_report(d);
    }
    return 0;
}

}  // namespace

void add_design_command(CLI::App& app, BatchAction& action) {
    auto opt = std::make_shared<DesignOptions>();
    CLI::App* cmd = app.add_subcommand(
        "design", "Design a long Yagi to a boom length or a gain, and show, save or print it");
    cmd->add_option("--freq", opt->frequency, "Design frequency in MHz")->required();
    CLI::Option* boom = cmd->add_option("--boom", opt->boom, "Boom length in the chosen units");
    CLI::Option* gain = cmd->add_option("--gain", opt->gain, "Wanted gain in dBi (13.9 to 23.7)");
    boom->excludes(gain);
    cmd->add_option("--units", opt->units, "I inches, C centimetres, W wavelengths (default I)")
        ->check(CLI::IsMember({"I", "C", "W"}, CLI::ignore_case));
    cmd->add_option("--mounting", opt->mounting, "Element mounting (default boomless)")
        ->check(CLI::IsMember({"boomless", "insulated", "uninsulated"}));
    cmd->add_option("--element-diameter", opt->element_diameter,
                    "Diameter of the parasitic elements in the chosen units")
        ->required();
    cmd->add_option("--boom-diameter", opt->boom_diameter,
                    "Boom diameter in the chosen units (elements through the boom)");
    cmd->add_flag("--json", opt->json, "Print the design as JSON, lengths in wavelengths");
    const auto to_write = [](CLI::Option* option) {
        return option->check(CLI::Validator(
            [](const std::string& name) { return name.empty() ? "an empty file name" : ""; },
            "FILE"));
    };
    to_write(cmd->add_option("-o,--output", opt->output,
                             "Save as an ARGELON design file (boomless, inches or centimetres)"));
    to_write(cmd->add_option("--print", opt->print, "Write the print-out to a file"));
    cmd->callback([opt, &action] { action = [opt] { return run_design(*opt); }; });
}

}  // namespace dorvek
