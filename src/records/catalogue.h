#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/store/file_layout.h"
#include "records/record.h"

namespace podesk {

enum class ColumnKind { Text, Numeric, Date, Byte, Integer, Single, Double };

// What the programs zero-fill before they look a value up or store it.
enum class ZeroFill { Nothing, Code, AccountParts };

// A field under the name that it has in CSV files and zoom definitions.
struct Column {
  template <typename Field>
  Column(std::string name, Field field) : Name(std::move(name)), Place(field), Kind(KindOf(field)) {
    if (std::is_same_v<Field, AccountField>) Fill = ZeroFill::AccountParts;
  }

  std::string Name;
  TextField Place;
  ColumnKind Kind;
  std::string_view RecordId;  // In a control file: the one record that has this field.
  ZeroFill Fill = ZeroFill::Nothing;
  std::string Default;  // For a CSV row that leaves the column out; empty for blanks or 0.

 private:
  static ColumnKind KindOf(TextField) { return ColumnKind::Text; }
  static ColumnKind KindOf(NumericText) { return ColumnKind::Numeric; }
  static ColumnKind KindOf(DateField) { return ColumnKind::Date; }
  static ColumnKind KindOf(ByteField) { return ColumnKind::Byte; }
  static ColumnKind KindOf(IntegerField) { return ColumnKind::Integer; }
  static ColumnKind KindOf(SingleField) { return ColumnKind::Single; }
  static ColumnKind KindOf(DoubleField) { return ColumnKind::Double; }
};

struct FileDefinition {
  std::string Name;
  FileLayout Layout;
  std::vector<Column> Columns;  // No two of one record overlap; some bytes may be in none.

  const Column* FindColumn(std::string_view name) const;
};

// The extension of the chart of accounts in a new company.
inline constexpr std::string_view DefaultChartExtension = "DAT";

// Every keyed file that the application opens.
const std::vector<FileDefinition>& FileCatalogue();

// By name in either case, with or without its extension.
const FileDefinition* FindFileDefinition(std::string_view name);

}  // namespace podesk
