#pragma once

#include <vector>

#include "frame/frame.h"

namespace podesk {

// Any number of rows, kept in a work file with one page of them in memory. The rows always fill
// whole pages, and there is always at least one page.
class PagedRows {
 public:
  // Starts as one blank page. A row is as long as the records of the work file in that slot.
  PagedRows(Frame& frame, Slot workFile, int rowsPerPage);

  int RowsPerPage() const { return static_cast<int>(page_.size()); }
  int PageNumber() const { return pageNumber_; }
  int PageCount() const { return pageCount_; }
  Record BlankRow() const { return Record(file_.RecordLength()); }

  // A row of the current page, from 1.
  Record& Row(int row) { return page_.at(row - 1); }
  const Record& Row(int row) const { return page_.at(row - 1); }

  // Every row of every page, blank ones included.
  std::vector<Record> All() const;

  // Replaces all rows, cut or padded to a row's length, and turns to that page or to the last one.
  void Assign(const std::vector<Record>& rows, int pageNumber = 1);
  void Clear() { Assign({}); }

  // A page past the last one is added, blank. A page below 1 changes nothing.
  void GoToPage(int pageNumber);

  // Moves this row and all behind it down by one, onto a new page if the last row is in use.
  void InsertBlankRow(int row);

 private:
  std::int64_t FirstOfPage() const { return std::int64_t{pageNumber_ - 1} * RowsPerPage() + 1; }
  std::vector<Record> Read(std::int64_t first, std::int64_t count) const;
  void Write(std::int64_t first, const std::vector<Record>& rows);

  Frame& frame_;
  WorkFile& file_;
  std::vector<Record> page_;
  int pageNumber_ = 1;
  int pageCount_ = 1;
};

}  // namespace podesk
