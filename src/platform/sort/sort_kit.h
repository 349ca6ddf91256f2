#pragma once

#include <cstdint>
#include <string_view>

#include "platform/disk/disk.h"
#include "platform/store/record_manager.h"

namespace podesk {

// Users see these numbers in the error window.
enum class SortError { None = 0, BadCommand = 1, CannotRead = 2, CannotWrite = 3 };

struct SortResult {
  std::int64_t RecordCount = 0;
  SortError Error = SortError::None;
};

// Reads the records of `input`, sorts them as `command` says (see sort_command.h) and writes them
// back to back to the plain file `output`. Both are drive-and-backslash paths. Records with equal
// keys keep their order. What is written is held in memory meanwhile, so sort keys, not whole
// files.
SortResult SortFile(RecordManager& records, const Disk& disk, std::string_view input,
                    std::string_view output, std::string_view command);

}  // namespace podesk
