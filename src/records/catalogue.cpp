/*
 * Holds the building blocks for file definitions and joins the finished parts into one catalogue.
 * Small helpers turn record fields into keys and columns; CodeFile and AddressFile choose the keys
 * for common shapes and hand over to File, which sorts the columns. FileCatalogue collects the
 * definitions on its first call, and FindFileDefinition searches that one list, so the pointers it
 * returns stay good while the program runs.
 */
#include "records/catalogue.h"

#include <algorithm>
#include <utility>

#include "records/catalogue_parts.h"

namespace podesk {
namespace catalogue {

KeyLayout Unique(std::initializer_list<TextField> segments) {
  KeyLayout key;
  for (const TextField& field : segments) key.Segments.push_back({field.Position, field.Length});
  return key;
}

KeyLayout Repeating(std::initializer_list<TextField> segments) {
  return {.Segments = Unique(segments).Segments, .Duplicates = true};
}

KeyLayout Sparse(TextField segment) {
  return {.Segments = Unique({segment}).Segments, .SkipsBlanks = true};
}

// The parameter is a plain TextField, so the column's kind is Text even if the caller's field has
// a more special type.
Column CodeColumn(std::string name, TextField field) {
  Column column(std::move(name), field);
  column.Fill = ZeroFill::Code;
  return column;
}

Column WithDefault(Column column, std::string text) {
  column.Default = std::move(text);
  return column;
}

namespace {

// Dump writes the columns in this order: each record's by their places, so that a CSV file reads
// like the record, and a control file's records one after another.
void PutInPlaceOrder(std::vector<Column>& columns) {
  // Ids in order of first appearance, which ranks the records. Where all columns have the empty
  // id, only the position counts.
  std::vector<std::string_view> ids;
  for (const Column& column : columns) {
    if (std::ranges::find(ids, column.RecordId) == ids.end()) ids.push_back(column.RecordId);
  }
  // With columns B at 10, A at 5 and B at 2, B ranks 0 and A ranks 1, so the result is B at 2, B
  // at 10, A at 5.
  std::ranges::stable_sort(columns, {}, [&](const Column& column) {
    return std::pair(std::ranges::find(ids, column.RecordId) - ids.begin(), column.Place.Position);
  });
}

}  // namespace

FileDefinition File(std::string_view name, int recordLength, std::vector<KeyLayout> keys,
                    std::vector<Column> columns) {
  PutInPlaceOrder(columns);
  return {std::string(name), {recordLength, std::move(keys)}, std::move(columns)};
}

FileDefinition CodeFile(std::string_view name, int recordLength, std::vector<Column> columns) {
  // Taken before File sorts the columns: the key is the column that the caller listed first,
  // wherever it lies in the record. The list must not be empty.
  const KeyLayout key = Unique({columns.front().Place});
  return File(name, recordLength, {key}, std::move(columns));
}

FileDefinition AddressFile(std::string_view name, int recordLength, const AddressFields& address,
                           const std::vector<Column>& others) {
  return File(name, recordLength, {Unique({address.Key}), Repeating({address.ShortName()})},
              WithAddress("", CodeColumn("key", address.Key), address, others));
}

std::vector<Column> WithAddress(const std::string& prefix, Column key, const AddressFields& address,
                                const std::vector<Column>& others) {
  // The prefix is not put before the key's name, so an order can have vendor beside vendor_name.
  std::vector<Column> columns = {std::move(key),
                                 {prefix + "name", address.Name},
                                 {prefix + "address1", address.Line1},
                                 {prefix + "address2", address.Line2},
                                 {prefix + "address3", address.Line3},
                                 {prefix + "city", address.City},
                                 {prefix + "state", address.State},
                                 {prefix + "zip", address.Zip},
                                 {prefix + "country", address.Country},
                                 {prefix + "attention", address.Attention}};
  columns.insert(columns.end(), others.begin(), others.end());
  return columns;
}

}  // namespace catalogue

const Column* FileDefinition::FindColumn(std::string_view name) const {
  const auto column = std::ranges::find(Columns, name, &Column::Name);
  return column != Columns.end() ? &*column : nullptr;
}

const std::vector<FileDefinition>& FileCatalogue() {
  static const auto files = [] {
    using namespace catalogue;
    std::vector<FileDefinition> all;
    for (const auto& part : {OrderFiles(), PayablesFiles(), ControlFiles(), NeighbourFiles()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return files;
}

const FileDefinition* FindFileDefinition(std::string_view name) {
  // Cuts at the first dot and ignores case: abc.dat and ABC both become ABC. Without a dot, find
  // gives npos and substr keeps the whole text.
  const auto stem = [](std::string_view text) { return UpperCase(text.substr(0, text.find('.'))); };
  const auto& files = FileCatalogue();
  const auto file =
      std::ranges::find(files, stem(name), [&](const auto& each) { return stem(each.Name); });
  return file != files.end() ? &*file : nullptr;
}

}  // namespace podesk
