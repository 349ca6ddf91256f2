#pragma once

namespace podesk {

// What the entry loader hands to the entry program.
struct EntryScreenTables {};

}  // namespace podesk
