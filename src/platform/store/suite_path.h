#pragma once

// The suite names its files with a drive letter and backslashes: C:\CO1\POHDR.

#include <optional>
#include <string>
#include <string_view>

namespace podesk {

// The drive that is the data root itself.
inline constexpr std::string_view HomeDrive = "C:";

// Besides letters and digits, the signs that a plain file name may hold.
inline constexpr std::string_view FileNameSigns = "._-#$%&@!~()";

// Whether the text can be one name in a path: it names no drive and no other directory, and
// does not start with a dot.
bool IsPlainFileName(std::string_view name);

// The one spelling of a path: with its drive, from the top, in capitals, without a closing dot or
// backslash. A path that does not start at the top lies in `currentDirectory`. Gives nothing for a
// path with a name that is not plain, so no path can climb out of its drive.
std::optional<std::string> CanonicalPath(std::string_view path,
                                         std::string_view currentDirectory = HomeDrive);

}  // namespace podesk
