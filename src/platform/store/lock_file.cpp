/*
 * Sets, releases and queries one-byte locks with fcntl; a try gives false both when another holds
 * the byte and when the call itself fails.
 */
#include "platform/store/lock_file.h"

#include <fcntl.h>
#include <sys/mman.h>

namespace podesk {
namespace {

// Lock n is an open-file-description lock on byte n; the file itself stays empty.
struct flock OneByte(short type, std::int64_t number) {
  return {.l_type = type, .l_whence = SEEK_SET, .l_start = number, .l_len = 1};
}

bool SetLock(const FileDescriptor& file, short type, std::int64_t number) {
  auto range = OneByte(type, number);
  return fcntl(file.Get(), F_OFD_SETLK, &range) == 0;
}

}  // namespace

LockFile::LockFile(const std::filesystem::path& path) {
  // Shared locks need a file open for reading and exclusive ones a file open for writing, hence
  // O_RDWR.
  if (const auto error = file_.Open(path, O_RDWR | O_CREAT)) {
    throw std::system_error(error, "cannot write " + path.string());
  }
}

LockFile::LockFile() : file_(memfd_create("locks", MFD_CLOEXEC)) {}

bool LockFile::TryExclusive(std::int64_t number) { return SetLock(file_, F_WRLCK, number); }

bool LockFile::TryShared(std::int64_t number) { return SetLock(file_, F_RDLCK, number); }

void LockFile::Release(std::int64_t number) { SetLock(file_, F_UNLCK, number); }

bool LockFile::HeldByAnother(std::int64_t number) const {
  // Asking about an exclusive lock finds shared holders too, while locks of this object never
  // count. A failed query counts as held.
  auto range = OneByte(F_WRLCK, number);
  return fcntl(file_.Get(), F_OFD_GETLK, &range) != 0 || range.l_type != F_UNLCK;
}

}  // namespace podesk
