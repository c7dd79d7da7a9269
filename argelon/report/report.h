#pragma once
// The results report: the design and the last frequency sweep as plain text,
// the same for the printer and for a ".DAT" file (CR LF lines, a form feed last).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "argelon/engine/sweep_table.h"
#include "argelon/engine/vswr.h"
#include "common/core/design_record.h"

namespace argelon {

struct ReportStamp {
    std::string date;  // "mm-dd-yyyy"
    std::string time;  // "hh:mm"
};

// The report text. `header` is the line typed in the Header window; none when
// the window was left empty. The design's file name, when not empty, is shown on
// the time line.
std::string report_text(const yagi::DesignRecord& design, const SweepTable& sweep,
                        const ResultTable& results, const VswrSummary& vswr,
                        const std::optional<std::string>& header, const ReportStamp& stamp);

constexpr std::size_t kMaxHeaderLength = 60;

// A header as the Header window takes it: at most 60 characters of the
// file-name character set, letters upper-cased. nullopt when the text holds
// anything else; an empty text stays empty (no header line).
std::optional<std::string> header_from_text(std::string_view typed);

// Writes the report to a file (created or replaced whole). Raises the run-time
// error (the system's failure number) when the file cannot be written.
void write_report_file(const std::filesystem::path& path, std::string_view text);

}  // namespace argelon
