#pragma once

#include <string_view>

#include "frame/code_lookup.h"

namespace podesk {

// Looks a name up in a file whose key 0 is a code and whose key 1 is the start of `nameField`.
// Gives the record at or after that name, or the one that browsing leads to, or null.
//
// Names that begin alike share their key. Among them a record with `currentCode` wins if this is
// still its name, and then the first whose name begins with the whole text.
const Record* LookUpName(SlotFile file, TextField nameField, std::string_view name,
                         std::string_view currentCode, FieldVisit visit);

}  // namespace podesk
