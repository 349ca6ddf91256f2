#pragma once

#include <vector>

#include "frame/paged_rows.h"

namespace podesk::changes {

// The pending changes while a user edits them. Nothing on file changes before RecordSession, and
// nothing is locked, so others may enter and post changes meanwhile.
class ChangeSession {
 public:
  // Opens the files and loads every pending change.
  explicit ChangeSession(Frame& frame);

  PagedRows& Rows() { return rows_; }

  // Replaces the pending changes with the rows, in one unit. Changes that others have added since
  // the loading are kept, and those that they have posted do not come back.
  //
  // False, after telling the user, when someone else has dealt with a change that this session
  // altered. Then nothing is written, and the rows are brought up to date to be looked over.
  bool RecordSession();

 private:
  void InitializeFile();
  void PurgeFileRecords();

  Frame& frame_;
  SlotFile pending_;
  PagedRows rows_;
  std::vector<Record> loaded_;
};

}  // namespace podesk::changes
