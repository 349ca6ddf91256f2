#pragma once

// How both stores name the tables, columns and locks of a file.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/store.h"

namespace podesk {

inline std::string TableName(const StoredFile& file) { return "file" + std::to_string(file.Id); }

inline std::string KeyName(std::size_t keyNumber) { return "key" + std::to_string(keyNumber); }

// ", key0<suffix>, key1<suffix>" and so on.
inline std::string EachKey(const FileLayout& layout, std::string_view suffix) {
  std::string list;
  for (std::size_t key = 0; key < layout.Keys.size(); ++key) {
    list.append(", ").append(KeyName(key)).append(suffix);
  }
  return list;
}

// Position 0 is no record: its lock is shared by all who have the file open.
inline std::int64_t LockNumber(const StoredFile& file, RecordPosition position = 0) {
  return (file.Id & 0xFFFFFF) << 32 | position;
}

}  // namespace podesk
