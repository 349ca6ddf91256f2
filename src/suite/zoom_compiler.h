#pragma once

#include "common/paths.h"

namespace podesk::suite {

// Fills the company's empty zoom definition file from the texts in data/zoom, and creates the files
// of their fixed lists. Throws std::runtime_error.
void InstallZoomDefinitions(RecordManager& records, const DataPaths& paths);

}  // namespace podesk::suite
