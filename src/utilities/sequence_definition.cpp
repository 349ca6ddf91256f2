/*
 * Translates a stored sequence definition into the commands for the sort kit. ReadSequenceFields
 * decodes the key parts and joins the two halves of a date; BuildSortCommands takes dates apart
 * again, year first, so that plain text order is date order.
 */
#include "utilities/sequence_definition.h"

#include <algorithm>

#include "platform/sort/sort_command.h"
#include "records/report_files.h"

namespace podesk::utilities {
namespace {

SortType TypeOfCode(int code) {
  const auto type = static_cast<SortType>(code % 10);
  return type >= SortType::Integer && type <= SortType::Date ? type : SortType::Text;
}

// The first part without a position ends the list. In a code such as 102 the last digit is the
// type and the hundreds digit 1 means descending; the tens digit is ignored.
std::vector<SequenceField> ReadKeyParts(const Record& definition) {
  std::vector<SequenceField> parts;
  for (int i = 0; i < SortKeyRecord::PartCount; ++i) {
    const auto [position, length, code] = SortKeyRecord::KeyPart(i);
    if (definition[position] <= 0) break;
    parts.push_back({{{definition[position], definition[length]}, TypeOfCode(definition[code])},
                     definition[code] / 100 % 10 == 1});
  }
  return parts;
}

// The year is stored last, so a date at position 10 gives 14 for 2 characters, then 10 for 4.
std::vector<TextField> PartsInSortOrder(const SortField& field) {
  if (field.Type != SortType::Date) return {field.Place};
  const DateField date(field.Place.Position);
  return {date.Year(), Spanning(date.Month(), date.Day())};
}

SortKeyType KeyTypeOf(SortType type) {
  switch (type) {
    case SortType::Integer: return SortKeyType::Integer;
    case SortType::Single: return SortKeyType::Single;
    case SortType::Double: return SortKeyType::Double;
    default: return SortKeyType::Text;
  }
}

// The leading comma lets the pieces be strung together; the sort list drops its first one.
std::string FieldText(int position, int length) {
  return Join(',', std::to_string(position), ',', std::to_string(length));
}

}  // namespace

std::vector<SequenceField> ReadSequenceFields(const Record& definition) {
  std::vector<SequenceField> fields = ReadKeyParts(definition);
  for (auto field = fields.begin(); field != fields.end(); ++field) {
    if (field->Field.Type != SortType::Date) continue;
    TextField& place = field->Field.Place;
    DateField date(place.Position);
    // A year at 14 followed by month and day at 10 becomes one date at 10. The second half is
    // erased so that it does not sort again, and the direction is that of the first.
    if (const auto rest = field + 1; place.Length < date.Length && rest != fields.end()) {
      date.Position = std::min(date.Position, rest->Field.Place.Position);
      fields.erase(rest);
    }
    place = date;
  }
  return fields;
}

SortCommands BuildSortCommands(const std::vector<SequenceField>& fields) {
  std::string extractList, sortList;
  // Each extracted entry starts with the record's address, so the first key part lies just behind
  // it. With an address of 4, parts of 2 and 4 characters start at 5 and 7, the entry is 10 long
  // and the key 6.
  int entryLength = RecordAddressLength;
  for (const auto& [field, descending] : fields) {
    for (const TextField part : PartsInSortOrder(field)) {
      extractList += FieldText(part.Position, part.Length);
      sortList += Join(FieldText(entryLength + 1, part.Length), ',',
                       static_cast<char>(KeyTypeOf(field.Type)), descending ? ",D" : ",A");
      entryLength += part.Length;
    }
  }
  SortCommands commands{"F(BT)", Join(" F(FIX,", std::to_string(entryLength), ')'),
                        entryLength - RecordAddressLength};
  // Also keeps substr(1) off an empty list, where it would throw.
  if (!fields.empty()) {
    commands.Extract += Join(" OUTR(RBA", extractList, ')');
    commands.Sort.insert(0, Join("S(", sortList.substr(1), ')'));
  }
  return commands;
}

}  // namespace podesk::utilities
