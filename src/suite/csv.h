#pragma once

// Comma-separated text as RFC 4180 has it. Blanks belong to their cell.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace podesk::suite {

struct CsvRow {
  int Line = 0;  // On which it begins, counting from 1.
  std::vector<std::string> Cells;
};

// Hands over one row after the other, leaving out a byte-order mark and rows of empty cells. Throws
// std::runtime_error, which names the line, for a quotation mark out of place.
void ReadCsv(std::string_view text, const std::function<void(const CsvRow&)>& take);

// With its line end.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace podesk::suite
