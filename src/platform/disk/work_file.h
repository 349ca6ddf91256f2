#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/file_descriptor.h"

namespace podesk {

enum class WorkFileMode { StartEmpty, ReadExisting };

// A plain file of fixed-length records, numbered from 1.
class WorkFile {
 public:
  std::error_code Open(const std::filesystem::path& path, int recordLength, WorkFileMode mode);

  int RecordLength() const { return recordLength_; }

  // Reads `count` records back to back. Records past the end of the file read as blanks.
  std::error_code Read(std::int64_t first, std::int64_t count, std::string& records) const;

  // Writes records that stand back to back.
  std::error_code Write(std::int64_t first, std::string_view records) const;

 private:
  FileDescriptor file_;
  int recordLength_ = 0;
};

}  // namespace podesk
