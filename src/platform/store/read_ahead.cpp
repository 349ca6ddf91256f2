/*
 * Keeps the fetched windows sorted by their starting places along the scan's direction, so that
 * only the last one starting at or before a place can answer for it. Seek fetches when that window
 * does not reach beyond the place, then searches the window by halves.
 */
#include "platform/store/read_ahead.h"

#include <algorithm>
#include <utility>

namespace podesk {
namespace {

constexpr std::size_t ShortestFetch = 8;
constexpr std::size_t BytesPerFetch = 512 * 1024;
constexpr std::size_t FetchesKept = 16;

std::size_t LongestFetch(const FileLayout& layout) {
  const std::size_t recordBytes = std::max(layout.RecordLength, layout.LongestRecord);
  // With 1024 bytes for an entry and its record this gives 512 records; with 100 KB it would give
  // 5 and is raised to 8. The result is thus never below ShortestFetch, as std::clamp requires.
  return std::max(ShortestFetch, BytesPerFetch / (sizeof(ReadAhead::Entry) + recordBytes));
}

}  // namespace

ReadAhead::ReadAhead(Direction direction, const FileLayout& layout)
    : precedes_{direction}, longestFetch_(LongestFetch(layout)), windows_(precedes_) {}

Status ReadAhead::Seek(const KeyPlace& from, StoredRecord& found, const Fetch& fetch) {
  const Window* window = WindowOver(from);
  if (window == nullptr) {
    if (const Status status = FetchWindow(from, fetch); status != Status::Ok) return status;
    window = &windows_.at(from);
  }
  ++seeksSinceFetch_;
  const auto next = std::ranges::upper_bound(window->Entries, from, precedes_, &Entry::Place);
  // Only a window that reaches the end of the file can run out here.
  if (next == window->Entries.end()) return Status::EndOfFile;
  found = next->Record;
  return Status::Ok;
}

void ReadAhead::Forget() {
  windows_.clear();
  entriesKept_ = seeksSinceFetch_ = 0;
}

const ReadAhead::Window* ReadAhead::WindowOver(const KeyPlace& from) const {
  const auto later = windows_.upper_bound(from);
  if (later == windows_.begin()) return nullptr;
  const Window& window = std::prev(later)->second;
  // A window that does not reach the end is full and so has a last entry. From that entry's own
  // place the next record is unknown, hence the strict comparison.
  return window.ReachesEnd || precedes_(from, window.Entries.back().Place) ? &window : nullptr;
}

Status ReadAhead::FetchWindow(const KeyPlace& from, const Fetch& fetch) {
  // After 20 seeks the next fetch asks for 40 records, after 3 for 8 instead of 6.
  const std::size_t limit =
      std::clamp(2 * std::exchange(seeksSinceFetch_, 0), ShortestFetch, longestFetch_);
  if (entriesKept_ > FetchesKept * longestFetch_) Forget();

  Window window;
  if (const Status status = fetch(limit, window.Entries); status != Status::Ok) return status;
  window.ReachesEnd = window.Entries.size() < limit;
  // The extra one makes empty windows count too, so that they cannot pile up without limit.
  entriesKept_ += window.Entries.size() + 1;
  windows_.insert_or_assign(from, std::move(window));
  return Status::Ok;
}

}  // namespace podesk
