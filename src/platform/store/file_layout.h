#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace podesk {

struct KeySegment {
  int Position = 1;  // Counts from 1.
  int Length = 0;

  bool operator==(const KeySegment&) const = default;
};

// A key's value is its segments one after the other. Values compare as unsigned bytes.
struct KeyLayout {
  std::vector<KeySegment> Segments;
  bool Duplicates = false;   // Equal values are allowed, and come back in insertion order.
  bool SkipsBlanks = false;  // A record whose value is all blanks is not on this key.
  bool Fixed = false;        // An update may not change the value.

  int Length() const;
  std::string ValueOf(std::string_view record) const;

  // The value under which the record is on this key, if it is.
  std::optional<std::string> IndexedValueOf(std::string_view record) const;

  bool operator==(const KeyLayout&) const = default;
};

struct FileLayout {
  int RecordLength = 0;
  std::vector<KeyLayout> Keys;
  int LongestRecord = 0;  // Above RecordLength when records may have a tail of any length.

  bool IsValid() const;
  bool Admits(std::string_view record) const;
  // By key number.
  std::vector<std::optional<std::string>> IndexedValuesOf(std::string_view record) const;

  bool operator==(const FileLayout&) const = default;
};

// The layout as a line of text, as the stores keep it in their catalogues.
std::string EncodeLayout(const FileLayout& layout);
std::optional<FileLayout> DecodeLayout(const std::string& text);

}  // namespace podesk
