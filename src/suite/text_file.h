#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/file_descriptor.h"

namespace podesk::suite {

// The lines of a file of any size, each found from its neighbour: nothing is read that is not asked
// for. A line is known by the offset at which it starts. The file may change at any time, and a
// stretch of some thousand bytes without a line end counts as a line.
class TextFile {
 public:
  using Offset = std::int64_t;

  struct Line {
    std::string Text;  // Ready to show: tabs are blanks, line ends and form feeds are left out.
    Offset Next = 0;
  };

  std::error_code Open(const std::filesystem::path& path);

  Offset Size() const;
  // At the end of the file the text is empty and Next is `start`.
  Line LineAt(Offset start) const;
  // The start of the line that holds the byte before `offset`; 0 for 0.
  Offset LineBefore(Offset offset) const;

 private:
  std::string Read(Offset from, Offset to) const;

  FileDescriptor file_;
};

}  // namespace podesk::suite
