#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/catalogue.h"
#include "suite/csv.h"

namespace podesk::suite {

struct InputRecord {
  int Place = 0;  // The line in CSV input, the record's number in raw input.
  std::string Bytes;
};

// The records of one file as CSV rows. What is written reads back byte for byte: the bytes that are
// in no column go into one more, other_bytes.
class RecordCsv {
 public:
  explicit RecordCsv(const FileDefinition& file);

  // Throws std::runtime_error that names the line and the column.
  std::vector<InputRecord> Read(std::string_view text) const;

  bool HasOtherBytes(std::string_view record) const { return !OtherBytesCell(record).empty(); }
  std::string HeaderLine(bool withOtherBytes) const;
  std::string Line(std::string_view record, bool withOtherBytes) const;

 private:
  // What the records with one id have in common. Outside the control files all have the empty id.
  struct Shape {
    std::string_view Id;
    Record Defaults;
    std::vector<bool> InColumn;  // For each byte of the longest record.

    bool Has(const Column& column) const {
      return column.RecordId.empty() || column.RecordId == Id;
    }
  };
  // The column of each cell; none for other_bytes.
  using Header = std::vector<const Column*>;

  Shape MakeShape(std::string_view id) const;
  const Shape& ShapeOf(std::string_view record) const;
  Header ReadHeader(const CsvRow& row) const;
  Record ReadRow(const Header& header, const CsvRow& row) const;
  std::string OtherBytesCell(std::string_view record) const;
  static void SetCell(Record& record, const Shape& shape, const Column* column,
                      std::string_view cell);
  static void SetOtherBytes(Record& record, const Shape& shape, std::string_view run);

  const FileDefinition& file_;
  std::map<std::string_view, Shape> shapes_;
};

}  // namespace podesk::suite
