/*
 * Keeps notes of fixed size in a file that several processes append to and that can be read back
 * as an array.
 */
#include "faults/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>

#include "common/numbers.h"

namespace podesk::faults {
namespace {

// The kernel gives up a write only between two pages.
static_assert(std::has_single_bit(sizeof(Note)));

constexpr std::string_view FileName = "journal";

void Insist(bool succeeded) {
  if (!succeeded) throw std::system_error(LastSystemError(), "the journal");
}

}  // namespace

// O_APPEND puts each write at the current end, so processes don't overwrite one another's notes.
Journal::Journal() { Insist(!file_.Open(folder_.Path() / FileName, O_RDWR | O_CREAT | O_APPEND)); }

void Journal::Write(Event what, std::string_view order, Mark subject) const {
  const Note note{what, NearestInteger(NumberValue(order)), subject};
  // A note goes out in one call. At 16 bytes, 256 of them fill a 4096-byte page and none straddles
  // two.
  Insist(write(file_.Get(), &note, sizeof note) == sizeof note);
}

std::int64_t Journal::Size() const {
  return static_cast<std::int64_t>(file_size(folder_.Path() / FileName) / sizeof(Note));
}

std::vector<Note> Journal::Notes() const {
  std::vector<Note> notes(Size());
  const auto bytes = static_cast<ssize_t>(notes.size() * sizeof(Note));
  Insist(pread(file_.Get(), notes.data(), bytes, 0) == bytes);
  return notes;
}

}  // namespace podesk::faults
