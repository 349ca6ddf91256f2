#pragma once

#include "records/record.h"

// The chart of accounts. The control records give its name an extension.
namespace podesk::LedgerAccount {
inline constexpr std::string_view FileName = "GLCHART.";
inline constexpr int RecordLength = 65;

inline constexpr AccountField Account{1};
inline constexpr TextField Description{9, 30};
}  // namespace podesk::LedgerAccount
