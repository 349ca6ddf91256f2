#pragma once

#include "entry/order_store.h"
#include "frame/paged_rows.h"

namespace podesk::entry {

// The unit cost times the remaining quantity of a line's row, rounded to cents.
double RowExtension(const Record& row);

// The order on the three screens: its header, and its rows in the work files. Nothing done to it
// reaches the order files.
class OrderDraft {
 public:
  explicit OrderDraft(Frame& frame);

  Record& Header() { return header_; }
  PagedRows& Lines() { return lines_; }
  PagedRows& JobCostRows() { return jobCostRows_; }

  void Assign(const StoredOrder& order);
  void ClearOrder() { Assign({.Header = NewOrderHeader()}); }

  // What is to be saved: without the blank rows, and with accounts and requisition numbers
  // zero-filled.
  StoredOrder ToOrder() const;

  // Takes the lines of an order that has none from the text file named after its check number, if
  // there is one. Only the first call for an order looks. True when it took lines.
  bool ImportOrderLines();

  double Freight() const { return header_[OrderHeader::Freight]; }
  double Subtotal() const;
  double InvoiceTotal() const { return Subtotal() + Freight(); }
  double JobCostTotal() const;

  // The source of the rows' defaults. Blank when the order's vendor is not on file.
  Record VendorRecord() const;

 private:
  enum class LineImportMode { NotLookedAt, LookedAt, Imported };

  bool IsLine(const Record& row) const;
  Record LineOf(const Record& row) const;

  Frame& frame_;
  Record header_ = NewOrderHeader();
  PagedRows lines_, jobCostRows_;
  LineImportMode importMode_ = LineImportMode::NotLookedAt;
};

}  // namespace podesk::entry
