/*
 * Lays out an order on one or more sheets of a form. Constructing FormSheets prints the first
 * heading; PrintFormLine then adds item lines and moves to a new sheet when the current one is
 * full, and PrintBottomBlock closes the last sheet. Positions on the paper come from LineCount,
 * which counts from formStart_, so each heading must set that again.
 */
#include "reports/forms/form_sheets.h"

#include "common/dates.h"
#include "common/numbers.h"
#include "platform/runtime/picture.h"
#include "records/order_header.h"
#include "records/payables.h"

namespace podesk::reports {
namespace {

constexpr int HeadingLines = 24, AddressLineCount = 5, BlockWidth = 35;

std::string BlockLine(std::string_view text) { return FitText(text, BlockWidth); }

}  // namespace

std::string LookUp(SlotFile file, std::string_view key, TextField field, int keyNumber) {
  const Record* record = file.Find(key, keyNumber);
  // The result has the field's full width even when no record is found, so what is printed after
  // it keeps its column.
  return FitText(record != nullptr ? (*record)[field] : "", field.Length);
}

std::string BranchName(Frame& frame, const Record& header) {
  return LookUp(frame.File(Slot::Branches), header[OrderHeader::BranchKey], Branch::Address.Name);
}

std::string ResponsibilityName(Frame& frame, const Record& header) {
  return LookUp(frame.File(Slot::Responsibilities), header[OrderHeader::ResponsibilityKey],
                Responsibility::Name);
}

FormSheets::FormSheets(Frame& frame, FormJob& job, const Record& header, Stationery paper,
                       FormHeading heading, const FormColumnLayout& layout)
    : frame_(frame),
      job_(job),
      printout_(job.Output()),
      header_(header),
      paper_(paper),
      heading_(std::move(heading)),
      columns_(printout_, layout) {
  SetFrameMode();
  PrintFormHeading();
}

int FormSheets::LineCount() const { return static_cast<int>(printout_.Lines() - formStart_); }

void FormSheets::PrintContinuedAndNewForm() {
  SetFrameMode();
  // Stops one line short, so that "CONTINUED" itself falls on the line the stationery has for it.
  FeedTo(paper_.ContinuedLine - 1);
  printout_.Line("CONTINUED");
  FeedTo(paper_.Lines);
  PrintFormHeading();
}

void FormSheets::PrintFormLine(const FormLine& line) {
  // Tested before printing, so a sheet that is exactly filled by the last item starts no
  // continuation.
  if (IsFull()) PrintContinuedAndNewForm();
  columns_.Print(line);
}

// Item columns may have left another mode on, so this goes before text that belongs to the form's
// frame.
void FormSheets::SetFrameMode() {
  printout_.EndMode(PrintWidth::Wide);
  printout_.StartMode(PrintWidth::Special);
}

void FormSheets::PrintBottomBlock(double total) {
  FeedTo(paper_.LastBodyLine, " ");
  const double freight = header_[OrderHeader::Freight];
  const bool hasFreight = !IsNegligible(freight);
  printout_.Tab(27).Line(FitText(hasFreight ? "FREIGHT" : "", 54));
  if (hasFreight) printout_.Print(FitPicture(" #######.##", {freight}));
  // The total already includes freight: with a total of 110 and freight of 10, this prints 100.00
  // and 110.00. Freight, when there is any, stands at the left of the same line.
  printout_.Tab(57).Line(FitPicture("#######.##  #########.##", {total - freight, total}));

  const SlotFile comments = frame_.File(Slot::Comments);
  const std::string_view code = header_[OrderHeader::CommentCode];
  printout_.Line(LookUp(comments, code, Comment::Line1));
  printout_.Print(LookUp(comments, code, Comment::Line2));
  printout_.Tab(59).Line(header_[OrderHeader::OrderNumber]);
  // Fills the sheet to its end, so the next form starts at the top of a new one.
  FeedTo(paper_.Lines);
}

void FormSheets::PrintFormHeading() {
  ++pageNumber_;
  job_.FeedTopMargin();
  PrintCompanyLines();
  printout_.EmptyLines(2);
  // A back order shows its level in place of the banner, on the same line, so the heading keeps
  // its length.
  printout_.Line(header_[OrderHeader::StatusKind] == 'B'
                     ? Join(Blanks(44), "B/O LEVEL: ", header_.Text(OrderHeader::BackOrderSequence))
                     : heading_.Banner);
  printout_.Line();
  PrintAddressBlocks();
  for (const std::string_view line : {" ", " ", ""}) printout_.Line(line);
  printout_.Line(Join(' ', heading_.OrderDate, "  ",
                      DateDisplayText(header_[OrderHeader::CancelDate]), ' ', heading_.Details));
  printout_.Line(" ");
  printout_.Line(" ");
  printout_.Line(heading_.References);
  printout_.EmptyLines(2);

  // Counted from here, since the top margin is short after an alignment line.
  formStart_ = printout_.Lines() - HeadingLines;
  columns_.StartForm();
}

void FormSheets::PrintCompanyLines() {
  const CommonBlock& common = frame_.Common();
  const auto company = [&](std::string_view text) -> Printout& {
    // Without the company the same width is filled with blanks, and the lines are still printed,
    // so the rest of the heading does not move.
    return printout_.Tab(6).Print(BlockLine(heading_.WithCompany ? text : ""));
  };
  company(common.CompanyName).Line();
  company(common.CompanyAddress)
      .Tab(54)
      .Line(FitPicture(R"(###   \   \ \      \ \   \)",
                       {pageNumber_, header_[OrderHeader::OrderNumber], heading_.OrderDate,
                        header_[OrderHeader::VendorBlock.Key]}));
  company(common.CompanyCityLine).Line();
}

void FormSheets::PrintAddressBlocks() {
  auto vendor = AddressLines(header_, OrderHeader::VendorBlock, paper_.Zip);
  auto shipTo = AddressLines(header_, OrderHeader::ShipToBlock, paper_.Zip);
  // Exactly five lines each: a shorter address is filled up with empty ones and a longer one is
  // cut, as HeadingLines requires.
  vendor.resize(AddressLineCount);
  shipTo.resize(AddressLineCount);
  for (int line = 0; line < AddressLineCount; ++line) {
    printout_.Tab(6).Print(BlockLine(vendor[line])).Tab(45).Line(BlockLine(shipTo[line]));
  }
}

// Prints nothing when the sheet is already at or past that line; it cannot move back.
void FormSheets::FeedTo(int lineCount, std::string_view text) {
  while (LineCount() < lineCount) printout_.Line(text);
}

}  // namespace podesk::reports
