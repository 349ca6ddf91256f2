#pragma once

#include <string>

#include "reports/forms/form_columns.h"
#include "reports/forms/form_job.h"

namespace podesk::reports {

// The paper of one kind of form. Lines count from its top.
struct Stationery {
  int Lines = 0;
  int LastBodyLine = 0;
  int ContinuedLine = 0;
  LongZip Zip = LongZip::AlwaysSplit;
};

// What purchase orders and receivers say differently in their headings.
struct FormHeading {
  bool WithCompany = false;
  std::string OrderDate;
  std::string Banner;   // Above the addresses, except on a back order.
  std::string Details;  // Behind the order and cancellation dates.
  std::string References;
};

// The field of the record with that key; blanks when there is none.
std::string LookUp(SlotFile file, std::string_view key, TextField field, int keyNumber = 0);
std::string BranchName(Frame& frame, const Record& header);
std::string ResponsibilityName(Frame& frame, const Record& header);

// The forms of one order: each with the heading, the last with the bottom block, and the others
// marked as continued. The count of lines follows what is really printed, so every form is exactly
// as long as its paper.
class FormSheets {
 public:
  // Prints the first heading. The job and the header must outlive the sheets.
  FormSheets(Frame& frame, FormJob& job, const Record& header, Stationery paper,
             FormHeading heading, const FormColumnLayout& layout);

  // The lines printed on the current form.
  int LineCount() const;
  bool IsFull() const { return LineCount() >= paper_.LastBodyLine; }

  // Ends the form as continued and prints the next one's heading.
  void PrintContinuedAndNewForm();

  // On a new form when this one is full.
  void PrintFormLine(const FormLine& line);

  // Puts a printer into the mode of the heading and the bottom block.
  void SetFrameMode();

  // Ends the order's last form. The total includes the freight.
  void PrintBottomBlock(double total);

 private:
  void PrintFormHeading();
  void PrintCompanyLines();
  void PrintAddressBlocks();
  void FeedTo(int lineCount, std::string_view text = {});

  Frame& frame_;
  FormJob& job_;
  Printout& printout_;
  const Record& header_;
  Stationery paper_;
  FormHeading heading_;
  ColumnPrinter columns_;
  int pageNumber_ = 0;
  std::int64_t formStart_ = 0;  // The printout's count of lines at the top of the form.
};

}  // namespace podesk::reports
