#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace podesk {

// What a caller may set in place of what the zoom definition says. Empty texts set nothing.
struct ZoomOptions {
  std::string DefinitionFile;
  std::string DataFile;
  std::string Restriction;  // Only records whose restriction columns equal it are listed.
  std::string Title;
  bool NameIsIdentifier = false;  // The name is that of a definition record, not of a name record.
};

// Lets the user pick a record in the window that the zoom definition of that name describes,
// starting at `search`. Gives the text of the record's result columns, or nothing when the user
// left with Esc or was told why there is no window.
std::optional<std::string> ZoomLookup(Runtime& runtime, std::string_view name,
                                      std::string_view search, const ZoomOptions& options = {});

}  // namespace podesk
