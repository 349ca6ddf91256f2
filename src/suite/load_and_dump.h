#pragma once

// How records get into and out of a company. docs/files.md describes both forms.
//
// A file is named as in the catalogue, in either case. GLCHART without an extension is the chart
// that the company's control records name. Failures throw std::runtime_error.

#include <iosfwd>
#include <string_view>

#include "common/paths.h"

namespace podesk::suite {

enum class Form { Csv, Raw };

struct LoadCounts {
  int Added = 0;
  int Replaced = 0;
};

// All or nothing. A record whose unique key is on file replaces the stored one. Other users are
// held up only once all the input has been read and found good.
LoadCounts LoadFile(RecordManager& records, const DataPaths& paths, std::string_view fileName,
                    Form form, std::istream& input);

// The same for CSV text, as part of the caller's unit.
void LoadCsvInUnit(RecordManager& records, const DataPaths& paths, std::string_view fileName,
                   std::string_view text);

// Writes one state of the file, in stored order.
void DumpFile(RecordManager& records, const DataPaths& paths, std::string_view fileName, Form form,
              std::ostream& output);

}  // namespace podesk::suite
