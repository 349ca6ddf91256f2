/*
 * Keeps a long list of rows in a work file and edits one page of it in memory. The copy in page_
 * may be newer than the file, so GoToPage writes it back before turning and All lays it over the
 * rows it reads. InsertBlankRow goes through All and Assign, rewriting the whole file.
 */
#include "frame/paged_rows.h"

#include <algorithm>

namespace podesk {

PagedRows::PagedRows(Frame& frame, Slot workFile, int rowsPerPage)
    : frame_(frame), file_(frame.Work(workFile)), page_(rowsPerPage) {
  Clear();
}

std::vector<Record> PagedRows::All() const {
  std::vector<Record> rows = Read(1, std::int64_t{pageCount_} * RowsPerPage());
  std::ranges::copy(page_, rows.begin() + FirstOfPage() - 1);
  return rows;
}

void PagedRows::Assign(const std::vector<Record>& rows, int pageNumber) {
  // Rounds up to whole pages: at 5 rows a page, 11 rows give 15 / 5 = 3 pages, and no rows give 4
  // / 5 = 0, raised to 1.
  const int pageCount =
      std::max(static_cast<int>(rows.size() + page_.size() - 1) / RowsPerPage(), 1);
  std::vector<Record> wholePages = rows;
  wholePages.resize(page_.size() * pageCount);
  Write(1, wholePages);
  pageCount_ = pageCount;
  pageNumber_ = std::min(pageNumber, pageCount_);
  page_ = Read(FirstOfPage(), RowsPerPage());
}

void PagedRows::GoToPage(int pageNumber) {
  if (pageNumber < 1) return;
  // Must come before pageNumber_ changes, since FirstOfPage is worked out from it.
  Write(FirstOfPage(), page_);
  pageNumber_ = std::min(pageNumber, pageCount_ + 1);
  if (pageNumber_ > pageCount_) {
    pageCount_ = pageNumber_;
    std::ranges::fill(page_, BlankRow());
  } else {
    page_ = Read(FirstOfPage(), RowsPerPage());
  }
}

void PagedRows::InsertBlankRow(int row) {
  std::vector<Record> rows = All();
  // Without this, a full last page would make Assign add a page although its last row was blank.
  if (rows.back().IsBlank()) rows.pop_back();
  // Both numbers count from 1, hence the 2: at 5 rows a page, row 3 of page 2 gives 6 + 3 - 2 = 7,
  // the index of the eighth row.
  rows.insert(rows.begin() + FirstOfPage() + row - 2, BlankRow());
  Assign(rows, pageNumber_);
}

std::vector<Record> PagedRows::Read(std::int64_t first, std::int64_t count) const {
  std::string bytes;
  frame_.Attempt([&] { return file_.Read(first, count, bytes); });
  std::vector<Record> rows;
  rows.reserve(count);
  for (std::size_t start = 0; start < bytes.size(); start += file_.RecordLength()) {
    rows.emplace_back(std::string_view(bytes).substr(start, file_.RecordLength()));
  }
  return rows;
}

void PagedRows::Write(std::int64_t first, const std::vector<Record>& rows) {
  std::string bytes;
  for (const Record& row : rows) bytes += FitText(row.Bytes(), file_.RecordLength());
  frame_.Attempt([&] { return file_.Write(first, bytes); });
}

}  // namespace podesk
