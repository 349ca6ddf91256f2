#include "common/zoom_definition.h"

#include <array>

#include "common/numbers.h"
#include "platform/terminal/glyphs.h"
#include "records/zoom_file.h"

namespace podesk {
namespace {

ZoomGeometry ReadGeometry(const Record& record) {
  using namespace ZoomRecord;
  return {record[TopRow], record[LeftColumn], record[Width], record[LineCount]};
}

Record NewRecord(char type, std::string_view name, ZoomGeometry window) {
  using namespace ZoomRecord;
  return Record(FixedLength)
      .Set(Type, type)
      .Set(Name, name)
      .Set(TopRow, window.Top)
      .Set(LeftColumn, window.Left)
      .Set(Width, window.Width)
      .Set(LineCount, window.Lines);
}

std::optional<ZoomColumns> ReadColumns(std::string_view list) {
  using namespace ZoomColumnEntry;
  ZoomColumns columns;
  while (!list.empty()) {
    const Record entry(list.substr(0, FixedLength));
    if (entry[Type] == EndOfList) break;
    const std::size_t size = FixedLength + entry[MaskLength];
    if (size > list.size()) return std::nullopt;
    columns.push_back({.Type = static_cast<ZoomColumnType>(entry[Type]),
                       .Place = {entry[Position], entry[ZoomColumnEntry::Length]},
                       .Mask = std::string(list.substr(FixedLength, entry[MaskLength])),
                       .FullMask = (entry[Flags] & 1) != 0,
                       .Separator = static_cast<ZoomSeparator>(entry[Flags] >> 1 & 3)});
    list.remove_prefix(size);
  }
  return columns;
}

std::string WriteColumns(const ZoomColumns& columns) {
  using namespace ZoomColumnEntry;
  std::string list;
  for (const ZoomColumn& column : columns) {
    Record entry(FixedLength);
    entry.Set(Type, static_cast<int>(column.Type))
        .Set(Position, column.Place.Position)
        .Set(ZoomColumnEntry::Length, column.Place.Length)
        .Set(MaskLength, column.Mask.size())
        .Set(Flags, static_cast<int>(column.Separator) << 1 | (column.FullMask ? 1 : 0));
    list += entry.Bytes() + column.Mask;
  }
  return list;
}

std::string SeparatorText(ZoomSeparator separator) {
  if (separator == ZoomSeparator::Line) return Join(' ', Glyph::Vertical, ' ');
  if (separator == ZoomSeparator::DoubleLine) return Join(' ', Glyph::DoubleVertical, ' ');
  return separator == ZoomSeparator::Blank ? " " : "";
}

double BinaryValue(const ZoomColumn& column, const Record& record) {
  const auto [position, length] = column.Place;
  if (column.Type == ZoomColumnType::Floating) {
    return length == 4 ? record[SingleField{position}] : record[DoubleField{position}];
  }
  if (length == 1) return record[ByteField{position}];
  return length == 2 ? record[IntegerField{position}] : record[LongField{position}];
}

double NumericTextValue(std::string text) {
  std::erase_if(
      text, [](char c) { return std::string_view(" +-.0123456789").find(c) == std::string::npos; });
  return NumberValue(text);
}

std::string ColumnText(const ZoomColumn& column, const Record& record,
                       std::optional<RecordPosition> position) {
  const std::string field = FitText(record[column.Place], column.Place.Length);
  switch (column.Type) {
    case ZoomColumnType::Text: return FormatTextByMask(field, column.Mask, column.FullMask);
    case ZoomColumnType::Integer:
    case ZoomColumnType::Floating:
      return FormatNumberByMask(position ? BinaryValue(column, record) : 0, column.Mask);
    case ZoomColumnType::NumericText:
      return FormatNumberByMask(NumericTextValue(field), column.Mask);
    case ZoomColumnType::Literal: return column.Mask;
    case ZoomColumnType::Position:
      return Record().Set(BinaryField<RecordPosition>{1}, position.value_or(0)).Bytes();
  }
  return "";
}

}  // namespace

ZoomName ReadZoomName(const Record& record) {
  return {std::string(record[ZoomNameRecord::Identifier]),
          std::string(TrimText(record[ZoomNameRecord::Title])), ReadGeometry(record)};
}

Record WriteZoomName(std::string_view name, const ZoomName& zoom) {
  return NewRecord(ZoomRecord::NameType, name, zoom.Window)
      .Set(ZoomNameRecord::Identifier, zoom.Identifier)
      .Set(ZoomNameRecord::Title, zoom.Title);
}

std::optional<ZoomDefinition> ReadZoomDefinition(const Record& record) {
  using namespace ZoomDefinitionRecord;
  std::vector<std::string_view> tails;
  int start = ZoomRecord::FixedLength + 1;
  for (const IntegerField& field : TailLengths) {
    const int length = record[field];
    if (length < 0 || start + length - 1 > Length(record.Bytes())) return std::nullopt;
    tails.push_back(record[TextField{start, length}]);
    start += length;
  }
  const auto display = ReadColumns(tails[1]), result = ReadColumns(tails[2]);
  const auto restriction = ReadColumns(tails[3]);
  if (!display || !result || !restriction) return std::nullopt;
  return ZoomDefinition{.Title = std::string(TrimText(record[Title])),
                        .Window = ReadGeometry(record),
                        .DataFile = std::string(TrimText(record[DataFile])),
                        .KeyNumber = record[KeyNumber],
                        .Searches = (record[Flags] & NoSearchFlag) == 0,
                        .SearchesInCapitals = (record[Flags] & UpperCaseFlag) != 0,
                        .Heading = std::string(tails[0]),
                        .Display = *display,
                        .Result = *result,
                        .Restriction = *restriction};
}

Record WriteZoomDefinition(std::string_view identifier, const ZoomDefinition& definition) {
  using namespace ZoomDefinitionRecord;
  Record record = NewRecord(ZoomRecord::DefinitionType, identifier, definition.Window);
  record.Set(Title, definition.Title)
      .Set(DataFile, definition.DataFile)
      .Set(KeyNumber, definition.KeyNumber)
      .Set(Flags, (definition.Searches ? 0 : NoSearchFlag) |
                      (definition.SearchesInCapitals ? UpperCaseFlag : 0));
  const std::array tails = {definition.Heading, WriteColumns(definition.Display),
                            WriteColumns(definition.Result), WriteColumns(definition.Restriction)};
  for (std::size_t i = 0; i < tails.size(); ++i) {
    record.Set(TailLengths[i], tails[i].size());
    record.Assign(record.Bytes() + tails[i]);
  }
  return record;
}

std::string BuildZoomColumns(const ZoomColumns& columns, const Record& record,
                             std::optional<RecordPosition> position) {
  std::string text, separator;
  for (const ZoomColumn& column : columns) {
    text += separator + ColumnText(column, record, position);
    separator = SeparatorText(column.Separator);
  }
  return text;
}

std::string BuildZoomSearchKey(const ZoomColumns& columns, std::string_view typed) {
  std::string text, separator;
  for (const ZoomColumn& column : columns) {
    if (typed.empty()) break;
    const std::string_view piece = typed.substr(0, column.Place.Length);
    typed.remove_prefix(piece.size());
    text += separator;
    text += column.Type == ZoomColumnType::Text ? FormatTextByMask(piece, column.Mask, false)
                                                : column.Mask;
    separator = SeparatorText(column.Separator);
  }
  return text;
}

std::string FormatTextByMask(std::string_view text, std::string_view mask, bool fullMask) {
  if (mask.empty()) return std::string(text);
  if (!fullMask) text = TrimText(text);
  std::string result = Blanks(Length(mask));
  for (std::size_t i = 0; i < mask.size() && (fullMask || !text.empty()); ++i) {
    if (mask[i] != '#') {
      result[i] = mask[i];
    } else if (!text.empty()) {
      result[i] = text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace podesk
