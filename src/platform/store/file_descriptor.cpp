/*
 * Opens files as descriptors that are closed with their owner, and turns errno into a
 * std::error_code. A negative descriptor means that there is nothing to close.
 */
#include "platform/store/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace podesk {

FileDescriptor::~FileDescriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::error_code FileDescriptor::Open(const std::filesystem::path& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
  // The error is fetched at once, before another call can change errno; the object keeps its
  // former state.
  if (descriptor < 0) return LastSystemError();
  *this = FileDescriptor(descriptor);
  return {};
}

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

}  // namespace podesk
