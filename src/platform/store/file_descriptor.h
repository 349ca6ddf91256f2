#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace podesk {

// Owns an open file of the operating system.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileDescriptor();

  // `flags` are those of open(2). Child programs never inherit the file.
  std::error_code Open(const std::filesystem::path& path, int flags);

  int Get() const { return descriptor_; }

 private:
  int descriptor_ = -1;
};

// errno as an error code.
std::error_code LastSystemError();

}  // namespace podesk
