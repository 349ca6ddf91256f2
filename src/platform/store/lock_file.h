#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/store/file_descriptor.h"

namespace podesk {

// Numbered locks among all who open the same file, even within one process. A lock ends with its
// LockFile, and so with its process, however that ends. No call waits.
class LockFile {
 public:
  // Throws std::system_error when the file can be neither opened nor made.
  explicit LockFile(const std::filesystem::path& path);

  // Locks that nobody shares, for a workstation that has no data root.
  LockFile();

  bool TryExclusive(std::int64_t number);
  bool TryShared(std::int64_t number);
  void Release(std::int64_t number);
  bool HeldByAnother(std::int64_t number) const;

 private:
  FileDescriptor file_;
};

}  // namespace podesk
