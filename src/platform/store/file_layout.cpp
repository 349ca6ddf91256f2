/*
 * Checks record layouts, cuts key values out of records, and turns a layout into text and back.
 * Cutting out a value does no length check of its own: it relies on a layout that passed IsValid
 * and a record that passed Admits.
 */
#include "platform/store/file_layout.h"

#include <algorithm>
#include <sstream>

namespace podesk {
namespace {

constexpr int MaxRecordLength = 32767;
constexpr int MaxKeyLength = 255;
constexpr std::size_t MaxKeys = 24;
constexpr std::size_t MaxSegments = 16;

bool LiesInRecord(const KeyLayout& key, int recordLength) {
  const auto inside = [&](KeySegment segment) {
    // Subtracting avoids the overflow that Position + Length could have. In a record of 100 bytes
    // a segment at 91 may have 10 bytes at most.
    return segment.Position >= 1 && segment.Length >= 1 &&
           segment.Length <= recordLength - (segment.Position - 1);
  };
  return !key.Segments.empty() && key.Segments.size() <= MaxSegments &&
         std::ranges::all_of(key.Segments, inside) && key.Length() <= MaxKeyLength;
}

}  // namespace

int KeyLayout::Length() const {
  int length = 0;
  for (const KeySegment& segment : Segments) length += segment.Length;
  return length;
}

std::string KeyLayout::ValueOf(std::string_view record) const {
  std::string value;
  for (const auto& [position, length] : Segments) value += record.substr(position - 1, length);
  return value;
}

std::optional<std::string> KeyLayout::IndexedValueOf(std::string_view record) const {
  std::string value = ValueOf(record);
  if (SkipsBlanks && value.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return value;
}

bool FileLayout::IsValid() const {
  // Keys must fit in RecordLength, the shortest record admitted, and not just in the longest one.
  return RecordLength >= 1 && std::max(RecordLength, LongestRecord) <= MaxRecordLength &&
         !Keys.empty() && Keys.size() <= MaxKeys &&
         std::ranges::all_of(Keys, [&](auto& key) { return LiesInRecord(key, RecordLength); });
}

bool FileLayout::Admits(std::string_view record) const {
  // With RecordLength 100, a LongestRecord of 0 admits 100 bytes only, and one of 300 admits 100
  // to 300.
  return std::ssize(record) >= RecordLength &&
         std::ssize(record) <= std::max(RecordLength, LongestRecord);
}

std::vector<std::optional<std::string>> FileLayout::IndexedValuesOf(std::string_view record) const {
  std::vector<std::optional<std::string>> values;
  values.reserve(Keys.size());
  for (const KeyLayout& key : Keys) values.push_back(key.IndexedValueOf(record));
  return values;
}

std::string EncodeLayout(const FileLayout& layout) {
  std::ostringstream text;
  // A record of 80 bytes with one key of 10 bytes at its start, duplicates allowed, gives "80 0
  // key 1 0 0 1 1 10".
  text << layout.RecordLength << ' ' << layout.LongestRecord;
  for (const KeyLayout& key : layout.Keys) {
    text << " key " << key.Duplicates << ' ' << key.SkipsBlanks << ' ' << key.Fixed << ' '
         << key.Segments.size();
    for (const auto& [position, length] : key.Segments) text << ' ' << position << ' ' << length;
  }
  return text.str();
}

std::optional<FileLayout> DecodeLayout(const std::string& text) {
  std::istringstream words(text);
  FileLayout layout;
  words >> layout.RecordLength >> layout.LongestRecord;
  for (std::string word; words >> word;) {
    KeyLayout& key = layout.Keys.emplace_back();
    std::size_t segments = 0;
    words >> key.Duplicates >> key.SkipsBlanks >> key.Fixed >> segments;
    // The count comes from the text, so it is capped before memory is taken. A count of 17 becomes
    // 16 and then fails the comparison below.
    key.Segments.resize(std::min(segments, MaxSegments));
    for (auto& [position, length] : key.Segments) words >> position >> length;
  }
  // Encoding again also refuses any other word in place of "key" and any other spacing.
  if (!layout.IsValid() || EncodeLayout(layout) != text) return std::nullopt;
  return layout;
}

}  // namespace podesk
