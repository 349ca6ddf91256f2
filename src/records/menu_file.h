#pragma once

// The menu definition file: a plain file of one header, then each group followed by its items.

#include "records/record.h"

namespace podesk {
inline constexpr std::string_view MenuFileName = "PODESK.MDF";
inline constexpr int MenuRecordLength = 64;

// Text files that go with it: an installation's own group of items, and the version to show.
inline constexpr std::string_view LocalGroupFileName = "PODESK.";
inline constexpr std::string_view VersionFileName = "POVER";
}  // namespace podesk

namespace podesk::MenuHeaderRecord {
inline constexpr TextField Title{1, 30};
inline constexpr IntegerField GroupCount{31};
inline constexpr IntegerField MenuNumber{33};
}  // namespace podesk::MenuHeaderRecord

namespace podesk::MenuGroupRecord {
inline constexpr TextField Title{1, 30};
inline constexpr IntegerField ItemCount{31};
inline constexpr IntegerField ParentGroup{33};
inline constexpr IntegerField ParentItem{35};
inline constexpr IntegerField FirstRow{37};
inline constexpr IntegerField HelpContext{39};
}  // namespace podesk::MenuGroupRecord

namespace podesk::MenuItemRecord {
inline constexpr TextField Text{1, 30};
inline constexpr IntegerField Code{31};
inline constexpr IntegerField LockGroup{33};
inline constexpr IntegerField HelpContext{35};
inline constexpr TextField Command{41, 24};

inline constexpr int NoLockGroup = -1;
}  // namespace podesk::MenuItemRecord
