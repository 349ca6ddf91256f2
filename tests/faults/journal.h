#pragma once

#include <cstdint>
#include <vector>

#include "faults/books.h"
#include "platform/store/file_descriptor.h"

namespace podesk::faults {

// What a buyer was told is done; only Removing is noted beforehand.
enum class Event : std::int32_t {
  Added,
  LineEntered,
  ChangeRecorded,
  ChangePosted,
  Posted,
  Removing,
  Removed,
  Conflict,
  Stopped,
};

struct Note {
  Event What{};
  std::int32_t Order = 0;
  Mark Subject = 0;
};

// Notes that outlive the processes that write them. A kill never leaves a part of one.
class Journal {
 public:
  Journal();

  void Write(Event what, std::string_view order = {}, Mark subject = 0) const;
  std::int64_t Size() const;
  std::vector<Note> Notes() const;

 private:
  test::TemporaryFolder folder_;
  FileDescriptor file_;
};

}  // namespace podesk::faults
