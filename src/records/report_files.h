#pragma once

#include "records/record.h"

// POPARAMS: a saved report definition.
namespace podesk::ReportDefinitionRecord {
inline constexpr std::string_view FileName = "POPARAMS";
inline constexpr int RecordLength = 255;
inline constexpr int ByKey = 0, ByDescription = 1;  // Both begin with the type code.

inline constexpr TextField ReportKey{1, 2};
inline constexpr TextField Description{3, 25};
inline constexpr TextField Values{28, 224};  // The report's other fields, one after the other.
inline constexpr TextField ReportTypeCode{252, 3};  // Report number and sequence option.
}  // namespace podesk::ReportDefinitionRecord

// POKEYS: the parts by which a sort index orders a file.
namespace podesk::SortKeyRecord {
inline constexpr std::string_view FileName = "POKEYS";
inline constexpr int RecordLength = 255;

inline constexpr TextField DataFile{1, 8};
inline constexpr TextField Sequence{9, 2};

struct KeySegmentDescriptor {
  IntegerField Position;  // 0 or less ends the list.
  IntegerField Length;
  IntegerField Code;  // Hundreds digit 1: descending. Units digit: the type.
};
inline constexpr int PartCount = 10;

// `index` counts from 0.
constexpr KeySegmentDescriptor KeyPart(int index) {
  const int start = 41 + 8 * index;
  return {IntegerField{start}, IntegerField{start + 2}, IntegerField{start + 4}};
}
}  // namespace podesk::SortKeyRecord
