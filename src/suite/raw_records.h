#pragma once

// Whole records back to back. In a file whose records vary in length, each is preceded by its
// length in two bytes, the low one first.

#include <string>
#include <string_view>
#include <vector>

#include "suite/record_csv.h"

namespace podesk::suite {

// Throws std::runtime_error unless the bytes are whole records.
std::vector<InputRecord> ReadRawRecords(const FileLayout& layout, std::string_view bytes);

std::string RawRecord(const FileLayout& layout, std::string_view record);

}  // namespace podesk::suite
