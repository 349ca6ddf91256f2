#pragma once

// One field of a record as the UTF-8 text of a CSV cell. docs/files.md gives the rules.

#include <stdexcept>
#include <string>
#include <string_view>

#include "records/catalogue.h"

namespace podesk::suite {

// Says what is wrong with a cell, but not where it is.
class BadCell : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes to store, as many as the column is wide. An empty cell gives the column's default.
// Throws BadCell.
std::string FieldFromCell(const Column& column, std::string_view cell);

// The plainest cell from which FieldFromCell makes exactly these bytes, whatever they are.
std::string CellFromField(const Column& column, std::string_view field);

}  // namespace podesk::suite
