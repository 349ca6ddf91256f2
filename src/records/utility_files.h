#pragma once

#include "records/record.h"

// LOCKFILE. For every lock number n, which is even, there is a record n whose lock is what counts,
// and a record n + 1 that says who took it last.
namespace podesk::LockOwnerRecord {
inline constexpr std::string_view FileName = "LOCKFILE";
inline constexpr int RecordLength = 42;

inline constexpr IntegerField Number{1};
inline constexpr TextField UserName{3, 8};
inline constexpr IntegerField StationNumber{11};  // Or two blanks.
inline constexpr TextField ItemText{13, 30};
}  // namespace podesk::LockOwnerRecord

// What one user may do with a menu item. Key 0 is the command followed by the code.
namespace podesk::SecurityRecord {
inline constexpr std::string_view FileName = "UTGUARD.";
inline constexpr int RecordLength = 20;

inline constexpr TextField Command{1, 8};
inline constexpr IntegerField Code{9};        // The item code; for a link, the menu number.
inline constexpr CharField Access{11};        // N: none.
inline constexpr CharField AccessLetter{12};  // For the program; R: read only.
}  // namespace podesk::SecurityRecord

// One of a user's printers.
namespace podesk::PrinterRecord {
inline constexpr std::string_view FileName = "UTDEVICE.";
inline constexpr int RecordLength = 255;

inline constexpr TextField Key{1, 2};
inline constexpr TextField Name{3, 20};
inline constexpr TextField Device{23, 10};
inline constexpr IntegerField LinesPerPage{33};
inline constexpr TextField ControlFile{35, 10};  // Blank: the control codes are in this record.
inline constexpr TextField Server{45, 16};
inline constexpr TextField Queue{61, 16};

inline constexpr int ControlStringCount = 8, CodesPerString = 6;

// Both indexes count from 0.
constexpr IntegerField ControlCode(int string, int code) {
  return IntegerField{77 + 2 * (CodesPerString * string + code)};
}
}  // namespace podesk::PrinterRecord
