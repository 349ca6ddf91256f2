#pragma once

#include <string_view>

#include "records/record.h"

// The one record that says whose files a database holds. Its path depends on no setting, so a host
// that joins the company can read it before it has any.
namespace podesk::CompanyMark {

inline constexpr std::string_view Path = "C:\\COMPANY";
inline constexpr int RecordLength = 68;
inline constexpr TextField Code{1, 8};
inline constexpr TextField Name{9, 60};

}  // namespace podesk::CompanyMark
