/*
 * Converts records to CSV rows and back by the columns of the catalogue. The constructor prepares
 * a shape for each record id, with default values and a map of the bytes that columns cover;
 * reading and writing both pick the shape by the id. Read takes the first row as the header and
 * builds each later row on the defaults. Line writes the fields, and what lies outside the columns
 * passes through OtherBytesCell, which SetOtherBytes reverses.
 */
#include "suite/record_csv.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/terminal/glyphs.h"
#include "records/control.h"
#include "suite/cell.h"

namespace podesk::suite {
namespace {

// Its cell holds runs such as "529:41FF": a position, and the bytes from there on in hexadecimal.
constexpr std::string_view OtherBytes = "other_bytes";
constexpr std::string_view HexDigits = "0123456789ABCDEF";

[[noreturn]] void Refuse(const CsvRow& row, std::string_view column, std::string_view complaint) {
  throw std::runtime_error(
      Join("line ", std::to_string(row.Line), ", column ", column, ": ", complaint));
}

// An unknown name may be anything, even a piece of a binary file.
std::string Printable(std::string_view name) {
  return Join('"', GlyphsToUtf8(name.substr(0, 40)), '"');
}

// A null column stands for other_bytes throughout, as that one is not in the catalogue.
std::string_view NameOf(const Column* column) {
  return column != nullptr ? std::string_view(column->Name) : OtherBytes;
}

std::optional<unsigned> Digits(std::string_view text, int base) {
  unsigned number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  // The whole text must be digits: "12x", "-1" and an empty text all give nothing.
  return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

// Keeps a reference to the definition, which must outlive this object.
RecordCsv::RecordCsv(const FileDefinition& file) : file_(file) {
  for (const Column& column : file.Columns) {
    if (!shapes_.contains(column.RecordId)) shapes_[column.RecordId] = MakeShape(column.RecordId);
  }
}

RecordCsv::Shape RecordCsv::MakeShape(std::string_view id) const {
  const FileLayout& layout = file_.Layout;
  Shape shape{id, Record(layout.RecordLength),
              std::vector<bool>(std::max(layout.RecordLength, layout.LongestRecord))};
  for (const Column& column : file_.Columns) {
    if (!shape.Has(column)) continue;
    shape.Defaults.Set(column.Place, FieldFromCell(column, ""));
    // Positions count from 1, the flags from 0: a column at position 5 with length 3 marks the
    // flags 4 to 6.
    std::fill_n(shape.InColumn.begin() + column.Place.Position - 1, column.Place.Length, true);
  }
  return shape;
}

const RecordCsv::Shape& RecordCsv::ShapeOf(std::string_view record) const {
  const auto shape = shapes_.find(record.substr(0, Control::Id.Length));
  // Ordinary files have the empty id only, so their records end up here, as do control records
  // with an id that no column names. This needs at least one column without a record id.
  return shape != shapes_.end() ? shape->second : shapes_.at("");
}

std::vector<InputRecord> RecordCsv::Read(std::string_view text) const {
  Header header;
  std::vector<InputRecord> records;
  ReadCsv(text, [&](const CsvRow& row) {
    // An empty header means that no row has been seen yet.
    if (header.empty()) {
      header = ReadHeader(row);
    } else {
      records.push_back({row.Line, ReadRow(header, row).Bytes()});
    }
  });
  if (header.empty()) throw std::runtime_error("the input has no header line to name the columns");
  return records;
}

RecordCsv::Header RecordCsv::ReadHeader(const CsvRow& row) const {
  Header header;
  for (const std::string& cell : row.Cells) {
    const std::string_view name = TrimBothEnds(cell);
    const Column* column = file_.FindColumn(name);
    if (column == nullptr && name != OtherBytes) {
      Refuse(row, Printable(name), "unknown column; the first line of a dump names them all");
    }
    // Also catches a second other_bytes, since both are null. Columns may come in any order or be
    // left out.
    if (std::ranges::count(header, column) != 0) Refuse(row, name, "it is named twice");
    header.push_back(column);
  }
  return header;
}

Record RecordCsv::ReadRow(const Header& header, const CsvRow& row) const {
  if (row.Cells.size() != header.size()) {
    // Names the first column without a partner: 5 cells under a header of 4 give column 5.
    Refuse(row, std::to_string(std::min(row.Cells.size(), header.size()) + 1),
           Join("the row has ", std::to_string(row.Cells.size()), " cells and the header ",
                std::to_string(header.size()), "; a text with a comma needs quotation marks"));
  }
  // A control file's first column is the id.
  const auto id = std::ranges::find(header, &file_.Columns.front());
  const Shape& shape = ShapeOf(id != header.end() ? row.Cells[id - header.begin()] : "");
  Record record = shape.Defaults;
  for (std::size_t i = 0; i < header.size(); ++i) {
    try {
      // An empty cell leaves the default, so leaving out a column and leaving its cell empty come
      // to the same.
      if (!row.Cells[i].empty()) SetCell(record, shape, header[i], row.Cells[i]);
    } catch (const BadCell& error) {
      Refuse(row, NameOf(header[i]), error.what());
    }
  }
  return record;
}

void RecordCsv::SetCell(Record& record, const Shape& shape, const Column* column,
                        std::string_view cell) {
  if (column == nullptr) {
    for (const std::string_view run : Split(cell, ' ')) SetOtherBytes(record, shape, run);
  } else if (shape.Has(*column)) {
    record.Set(column->Place, FieldFromCell(*column, cell));
  } else {
    // Only a filled cell gets here. Line leaves the columns of other ids empty, so a dump reads
    // back without this complaint.
    throw BadCell(Join("only the record with the id ", column->RecordId, " has this column"));
  }
}

void RecordCsv::SetOtherBytes(Record& record, const Shape& shape, std::string_view run) {
  const auto parts = Split(run, ':');
  // Positions start at 1, so 0 can stand for one that is no number.
  std::size_t position = Digits(parts.front(), 10).value_or(0);
  const auto malformed = [&] { return BadCell(Printable(run) + " is not of the form 529:41FF"); };
  if (parts.size() != 2 || position == 0 || parts[1].size() % 2 != 0) throw malformed();
  // The run 529:41FF sets byte 529 to 41 and byte 530 to FF. Each position is checked, as a run
  // may start outside the columns and reach into one.
  for (std::string_view hex = parts[1]; !hex.empty(); hex.remove_prefix(2), ++position) {
    const auto byte = Digits(hex.substr(0, 2), 16);
    if (!byte) throw malformed();
    if (position > shape.InColumn.size() || shape.InColumn[position - 1]) {
      throw BadCell(Join("position ", std::to_string(position),
                         " is in another column or outside the record"));
    }
    record.Set(ByteField{static_cast<int>(position)}, *byte);
  }
}

std::string RecordCsv::OtherBytesCell(std::string_view record) const {
  const Shape& shape = ShapeOf(record);
  std::string cell;
  bool inRun = false;
  for (int i = 0; i < Length(record); ++i) {
    // The blanks of a tail count, as they make up the record's length.
    const bool needed = (record[i] != ' ' || i >= file_.Layout.RecordLength) && !shape.InColumn[i];
    if (needed && !inRun) cell += Join(cell.empty() ? "" : " ", std::to_string(i + 1), ':');
    // The masks also drop the sign bits that shifting a negative char brings in.
    if (needed) cell += {HexDigits[record[i] >> 4 & 0xF], HexDigits[record[i] & 0xF]};
    inRun = needed;
  }
  return cell;
}

// Takes the columns in the same order as Line; both need the same flag, or cells and names no
// longer match.
std::string RecordCsv::HeaderLine(bool withOtherBytes) const {
  std::vector<std::string> names;
  names.reserve(file_.Columns.size() + 1);
  for (const Column& column : file_.Columns) names.push_back(column.Name);
  if (withOtherBytes) names.emplace_back(OtherBytes);
  return CsvLine(names);
}

std::string RecordCsv::Line(std::string_view record, bool withOtherBytes) const {
  const Shape& shape = ShapeOf(record);
  const Record fields(record);
  std::vector<std::string> cells;
  cells.reserve(file_.Columns.size() + 1);
  for (const Column& column : file_.Columns) {
    // The cell stays empty for a column of another id, whose bytes may mean something else in this
    // record.
    cells.push_back(shape.Has(column) ? CellFromField(column, fields[column.Place]) : "");
  }
  if (withOtherBytes) cells.push_back(OtherBytesCell(record));
  // A row of empty cells would be skipped.
  if (std::ranges::all_of(cells, &std::string::empty)) cells.front() = " ";
  return CsvLine(cells);
}

}  // namespace podesk::suite
