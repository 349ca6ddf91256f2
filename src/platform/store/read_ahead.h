#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "platform/store/store.h"

namespace podesk {

// What has been fetched along one order of one file, in one direction, while the file cannot
// change. Each fetch leaves a window of consecutive records, which answers every seek that starts
// inside it, whether a record is there or not.
//
// A fetch asks for twice as many records as there were seeks since the last one. So a scan soon
// reads in long strides and a small file that is much consulted is soon here whole, while
// scattered reads of a large file fetch little in vain.
class ReadAhead {
 public:
  struct Entry {
    KeyPlace Place;
    StoredRecord Record;
  };
  // Gives the first `limit` records beyond the place sought; fewer only at the end of the file.
  using Fetch = std::function<Status(std::size_t limit, std::vector<Entry>& entries)>;

  ReadAhead(Direction direction, const FileLayout& layout);

  // The nearest record beyond `from`. EndOfFile, or the failure of the fetch.
  Status Seek(const KeyPlace& from, StoredRecord& found, const Fetch& fetch);
  void Forget();

 private:
  struct Window {
    std::vector<Entry> Entries;
    bool ReachesEnd = false;
  };
  struct Precedes {
    Direction Along;
    bool operator()(const KeyPlace& a, const KeyPlace& b) const {
      return Along == Direction::Forward ? a < b : b < a;
    }
  };

  const Window* WindowOver(const KeyPlace& from) const;
  Status FetchWindow(const KeyPlace& from, const Fetch& fetch);

  Precedes precedes_;
  std::size_t longestFetch_;
  std::map<KeyPlace, Window, Precedes> windows_;  // By the place from which each was fetched.
  std::size_t entriesKept_ = 0;
  std::size_t seeksSinceFetch_ = 0;
};

}  // namespace podesk
