/*
 * Moves runs of fixed-length records between strings and a file. Open must come first, because it
 * sets the record length from which Read and Write work out their byte offsets.
 */
#include "platform/disk/work_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/disk/disk.h"

namespace podesk {

std::error_code WorkFile::Open(const std::filesystem::path& path, int recordLength,
                               WorkFileMode mode) {
  recordLength_ = recordLength;
  return file_.Open(path, mode == WorkFileMode::StartEmpty ? O_RDWR | O_CREAT | O_TRUNC : O_RDONLY);
}

std::error_code WorkFile::Read(std::int64_t first, std::int64_t count, std::string& records) const {
  // Filled with blanks first, so whatever pread does not reach stays blank.
  records.assign(count * recordLength_, ' ');
  // Record 3 of length 80 starts at byte 160.
  const off_t offset = (first - 1) * recordLength_;
  if (pread(file_.Get(), records.data(), records.size(), offset) < 0) return LastSystemError();
  return {};
}

std::error_code WorkFile::Write(std::int64_t first, std::string_view records) const {
  if (lseek(file_.Get(), (first - 1) * recordLength_, SEEK_SET) < 0) return LastSystemError();
  return WriteAll(file_.Get(), records);
}

}  // namespace podesk
