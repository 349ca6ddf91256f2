#include "suite/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/runtime/text.h"

namespace podesk::suite {
namespace {

// The file is thought of in blocks, and a line also ends behind a block that has no line end. So
// both directions find the same lines, and neither looks further than two blocks.
constexpr TextFile::Offset BlockSize = 1024;

constexpr int TabWidth = 8;
constexpr std::string_view Unseen = "\n\r\f\x1A";

TextFile::Offset BlockStart(TextFile::Offset offset) { return offset - offset % BlockSize; }

std::string Shown(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    if (byte == '\t') {
      text += Blanks(TabWidth - Length(text) % TabWidth);
    } else if (Unseen.find(byte) == std::string_view::npos) {
      text += byte;
    }
  }
  return std::string(TrimText(text));
}

}  // namespace

std::error_code TextFile::Open(const std::filesystem::path& path) {
  return file_.Open(path, O_RDONLY | O_NONBLOCK);  // A pipe would otherwise wait for its writer.
}

TextFile::Offset TextFile::Size() const {
  struct stat status {};
  return fstat(file_.Get(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

TextFile::Line TextFile::LineAt(Offset start) const {
  std::string bytes = Read(start, BlockStart(start + BlockSize - 1) + BlockSize);
  if (const auto end = bytes.find('\n'); end != std::string::npos) bytes.resize(end + 1);
  return {Shown(bytes), start + Length(bytes)};
}

TextFile::Offset TextFile::LineBefore(Offset offset) const {
  if (offset <= 0) return 0;
  const Offset block = BlockStart(offset - 1);
  const Offset from = std::max<Offset>(block - BlockSize, 0);
  const auto end = Read(from, offset - 1).rfind('\n');
  return end != std::string::npos ? from + static_cast<Offset>(end) + 1 : block;
}

std::string TextFile::Read(Offset from, Offset to) const {
  std::string bytes(to - from, '\0');
  bytes.resize(std::max<ssize_t>(pread(file_.Get(), bytes.data(), bytes.size(), from), 0));
  return bytes;
}

}  // namespace podesk::suite
