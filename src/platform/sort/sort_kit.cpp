/*
 * Sorts a file in memory as a textual command directs. SortFile gets the records as one string of
 * equal-length pieces, either read directly from a plain file or extracted from a keyed one.
 * Sorted then orders pointers to the pieces and copies them into a new string, which is written
 * out.
 */
#include "platform/sort/sort_kit.h"

#include <algorithm>
#include <compare>
#include <cstring>

#include "platform/sort/sort_command.h"

namespace podesk {
namespace {

// The parser computes record lengths with this constant, while the extraction appends a real
// RecordPosition, so the two must agree.
static_assert(sizeof(RecordPosition) == RecordAddressLength);

std::optional<std::string> ExtractFromKeyedFile(RecordManager& records, std::string_view path,
                                                const KeyLayout& fields) {
  std::unique_ptr<KeyedFile> file;
  if (records.Open(path, file, OpenMode::ReadOnly) != Status::Ok) return std::nullopt;
  const auto liesInRecord = [&](KeySegment field) {
    return field.Position + field.Length - 1 <= file->Stat().RecordLength;
  };
  // Fields are checked against the file's real record length before any record is read, since the
  // parser cannot know it.
  if (!std::ranges::all_of(fields.Segments, liesInRecord)) return std::nullopt;

  const ScopedTransaction snapshot(records, TransactionKind::Snapshot);
  std::string extracted;
  Status status = snapshot.Begun();
  // The steps run inside the snapshot, and none is taken if it did not begin.
  while (status == Status::Ok && (status = file->StepNext()) == Status::Ok) {
    const RecordPosition address = file->GetPosition();
    extracted.append(reinterpret_cast<const char*>(&address), sizeof address);
    extracted += fields.ValueOf(file->CurrentRecord());
  }
  // Only the end of the file proves that the records were all read; any other status discards the
  // partial result.
  if (status != Status::EndOfFile) return std::nullopt;
  return extracted;
}

template <typename Number>
std::weak_ordering CompareNumbers(const char* left, const char* right) {
  Number first, second;
  // Copying is needed because a field may start at any byte, and so need not be aligned for its
  // type.
  std::memcpy(&first, left, sizeof first);
  std::memcpy(&second, right, sizeof second);
  return std::weak_order(first, second);  // Gives even a NaN its place.
}

std::weak_ordering Compare(const SortKey& key, const char* left, const char* right) {
  // Positions count from 1.
  left += key.Field.Position - 1;
  right += key.Field.Position - 1;
  switch (key.Type) {
    case SortKeyType::Integer: return CompareNumbers<std::int16_t>(left, right);
    case SortKeyType::Single: return CompareNumbers<float>(left, right);
    case SortKeyType::Double: return CompareNumbers<double>(left, right);
    // Text is ordered by unsigned byte value, so capitals come before small letters.
    default: return std::memcmp(left, right, key.Field.Length) <=> 0;
  }
}

std::string Sorted(const std::string& bytes, const SortCommand& command) {
  std::vector<const char*> records;
  // The size must be a multiple of the record length, which SortFile checks beforehand. The
  // pointers stay valid because the string is not changed during the sort.
  for (std::size_t offset = 0; offset < bytes.size(); offset += command.RecordLength) {
    records.push_back(&bytes[offset]);
  }
  std::ranges::stable_sort(records, [&](const char* left, const char* right) {
    for (const SortKey& key : command.Keys) {
      const std::weak_ordering order = Compare(key, left, right);
      // The first key that differs decides. Descending keys test for greater rather than negating
      // less, so that equal records still count as equal and the stable sort keeps their order.
      if (std::is_neq(order)) return key.Descending ? std::is_gt(order) : std::is_lt(order);
    }
    return false;
  });
  std::string sorted;
  sorted.reserve(bytes.size());
  for (const char* record : records) sorted.append(record, command.RecordLength);
  return sorted;
}

}  // namespace

SortResult SortFile(RecordManager& records, const Disk& disk, std::string_view input,
                    std::string_view output, std::string_view command) {
  const auto parsed = ParseSortCommand(command);
  if (!parsed) return {.Error = SortError::BadCommand};

  auto bytes = parsed->KeyedInput ? ExtractFromKeyedFile(records, input, parsed->Extract)
                                  : disk.ReadFile(input);
  // The parser accepts only lengths above 0, so the division is defined. With 12-byte records, 36
  // bytes are 3 records and 40 bytes are refused. An empty input passes with 0 records.
  if (!bytes || bytes->size() % parsed->RecordLength != 0) return {.Error = SortError::CannotRead};

  if (!parsed->Keys.empty()) bytes = Sorted(*bytes, *parsed);
  return {std::ssize(*bytes) / parsed->RecordLength,
          disk.WriteFile(output, *bytes) ? SortError::CannotWrite : SortError::None};
}

}  // namespace podesk
