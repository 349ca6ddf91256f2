#pragma once

#include "records/record.h"

namespace podesk::Job {
inline constexpr std::string_view FileName = "JCJOBMST";
inline constexpr int RecordLength = 365;

inline constexpr TextField Key{1, 20};
inline constexpr TextField Name{21, 30};
}  // namespace podesk::Job

// A code of one of the levels 2 to 5, or a unit code. A record holds one and is on that key alone.
namespace podesk::LevelCode {
inline constexpr std::string_view FileName = "JCLVLUNT";
inline constexpr int RecordLength = 130;
inline constexpr int ByUnit = 4;  // The keys 0 to 3 are those of the levels 2 to 5.

// By key number.
inline constexpr TextField Codes[] = {{1, 19}, {20, 19}, {39, 19}, {58, 19}, {77, 2}};
inline constexpr TextField Name{79, 10};
inline constexpr TextField Description{89, 30};
}  // namespace podesk::LevelCode
