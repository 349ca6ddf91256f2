/*
 * Lays out one purchase order and adds up its total on the way. PrintOrderForm copies the header
 * and reads the lines, and OrderForm works through them from front to back: PrintNext takes a
 * line, with those that belong to it, and the resulting rows go through PrintRow to the sheets.
 * The running total starts at the freight and is complete only after the last line, so the deposit
 * line and the bottom block have to come after that.
 */
#include "reports/order_printing/order_form.h"

#include <span>

#include "common/dates.h"
#include "platform/runtime/picture.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/payables.h"
#include "reports/forms/form_sheets.h"
#include "reports/forms/line_kinds.h"
#include "reports/order_printing/printing_slots.h"
#include "reports/shared/line_value.h"

namespace podesk::reports {
namespace {

using Lines = std::span<const Record>;

constexpr Stationery OrderPaper{
    .Lines = 66, .LastBodyLine = 48, .ContinuedLine = 52, .Zip = LongZip::SplitAtHome};

// The last line of a form after which the deposit line may still follow.
constexpr int LastLineBeforeDeposit = 45;

// A key of digits and blanks alone is the number that its digits make, blanks anywhere among them
// left out. Up to 15 digits, it goes as that number, without its leading zeros.
FormField AsItemKey(std::string_view key) {
  // "00 12 3" goes as 123. A key of zeros alone leaves no digits and so goes as text, as does one
  // with a letter in it, and then with its blanks and zeros as they stood. The 15 digits are
  // counted after the leading zeros are gone.
  std::string digits(key);
  std::erase(digits, ' ');
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  const bool isNumber = !digits.empty() && digits.size() <= 15 &&
                        digits.find_first_not_of("0123456789") == std::string::npos;
  return isNumber ? FormField{std::move(digits), true} : AsText(key);
}

// What one printed line shows.
struct Row {
  std::string ItemKey;
  // Borrows its text. Rows are built inside the call to PrintRow, so that even a temporary string
  // lives until the line is printed.
  std::string_view Description;
  std::string DateOrLocation;
  double Ordered = 0, Remaining = 0, UnitCost = 0, Extension = 0;

  FormLine Fields() const {
    return {AsItemKey(FitText(ItemKey, OrderLine::ItemKey.Length)),
            AsText(Description),
            AsText(DateOrLocation),
            AsQuantity(Ordered),
            AsQuantity(Remaining),
            FitNumberToField(0, 3),
            AsCost(UnitCost),
            AsExtension(Extension)};
  }
};

FormHeading HeadingOf(Frame& frame, const Record& header) {
  using namespace CodeDescription;
  const auto described = [&](TextField code, int keyNumber) {
    return LookUp(frame.File(PrintingSlot::CodeDescriptions), header[code], Description, keyNumber);
  };
  const std::string_view date = header[OrderHeader::OrderDate];
  const bool isChangeOrder = header[OrderHeader::StatusKind] == 'A';
  return {.WithCompany = frame.Options().PrintCompanyName == 'Y',
          .OrderDate = DateDisplayText(IsNoDate(date) ? "" : date),
          .Banner = isChangeOrder ? Blanks(18) + "< < < <   C H A N G E  O R D E R  > > > >" : "",
          .Details = FitPicture(
              R"(  \             \     \             \     \             \)",
              {described(OrderHeader::ShipVia, ByShipVia), described(OrderHeader::Fob, ByFob),
               described(OrderHeader::Terms, ByTerms)}),
          .References = FitPicture(
              R"( \                  \   \                        \  \                        \)",
              {frame.Options().ResaleNumber, ResponsibilityName(frame, header),
               BranchName(frame, header)})};
}

class OrderForm {
 public:
  OrderForm(Frame& frame, FormJob& job, const FormColumnLayout& layout, const Record& header)
      : frame_(frame),
        header_(header),
        sheets_(frame, job, header, OrderPaper, HeadingOf(frame, header), layout),
        orderTotal_(header[OrderHeader::Freight]) {}

  // Gives the order's total.
  double Print(Lines lines) {
    while (!lines.empty()) PrintNext(lines);
    PrintDepositLine();
    sheets_.SetFrameMode();
    sheets_.PrintBottomBlock(orderTotal_);
    return orderTotal_;
  }

 private:
  static const Record& TakeFirst(Lines& lines) {
    const Record& first = lines.front();
    lines = lines.subspan(1);
    return first;
  }

  // Takes the first line off `lines`, with those that belong to it.
  void PrintNext(Lines& lines) {
    const Record& line = TakeFirst(lines);
    if (IsItemLine(line)) {
      // A fully received item is passed over unless the option is 'Y', and then adds nothing to
      // the total. Its comment lines must go with it, or they would print as if they belonged to
      // the item before.
      const bool leftOut = IsFullyReceived(line) && frame_.Options().PrintFullyReceived != 'Y';
      if (!leftOut) return PrintItem(line, lines);
      while (!lines.empty() && IsCommentLine(lines.front())) TakeFirst(lines);
    } else if (IsCommentLine(line)) {
      PrintRow({.Description = line[OrderLine::Description], .DateOrLocation = Blanks(8)});
    } else {
      PrintAmounts(line);
    }
  }

  // The item's detail line takes in the description of a following line that is no item.
  void PrintItem(const Record& line, Lines& following) {
    PrintAmounts(line);
    const bool goesOn = !following.empty() && !IsItemLine(following.front());
    // Taken off `following` here, or PrintNext would print the same line again as a row of its
    // own.
    const std::string_view more = goesOn ? TakeFirst(following)[OrderLine::Description] : "";
    PrintRow({.ItemKey = VendorItemNumber(line),
              .Description = FitText(more, OrderLine::Description.Length),
              .DateOrLocation = std::string(line[OrderLine::Location])});
  }

  // Extensions enter the total only here, and the figure added is the one printed, so the column
  // and the total agree.
  void PrintAmounts(const Record& line) {
    const double extension = RemainingValue(line);
    orderTotal_ += extension;
    PrintRow({.ItemKey = ItemKeyOf(line),
              .Description = line[OrderLine::Description],
              .DateOrLocation = DateDisplayText(line[OrderLine::RequiredDate]),
              .Ordered = line[OrderLine::QuantityOrdered],
              .Remaining = line[OrderLine::QuantityRemaining],
              .UnitCost = line[OrderLine::UnitCost],
              .Extension = extension});
  }

  void PrintDepositLine() {
    const double check = header_[OrderHeader::CheckAmount];
    if (IsNegligible(check)) return;
    if (sheets_.LineCount() > LastLineBeforeDeposit) sheets_.PrintContinuedAndNewForm();
    // With a total of 100, a check of 98 and a discount of 2 leave nothing, which is PAID IN FULL;
    // a check of 50 alone leaves 50, which is LESS DEPOSIT. The total itself is not lowered, so
    // the bottom block still shows 100.
    const bool paid = IsNegligible(orderTotal_ - check - header_[OrderHeader::DiscountTaken]);
    PrintRow({.Description = Join(paid ? "PAID IN FULL" : "LESS DEPOSIT",
                                  " ON CHECK: ", ZeroFillNumber(header_[OrderHeader::CheckNumber])),
              .UnitCost = check});
  }

  void PrintRow(const Row& row) { sheets_.PrintFormLine(row.Fields()); }

  std::string VendorItemNumber(const Record& line) {
    using namespace ItemLocation;
    // Without inventory the location file is not open, so this test must come before the slot is
    // used.
    if (!frame_.Common().InventoryInterface || frame_.Options().PrintVendorItemNumber != 'Y') {
      return {};
    }
    const Record* stock =
        frame_.File(PrintingSlot::Locations).Find(Join(ItemKeyOf(line), line[OrderLine::Location]));
    if (stock == nullptr) return {};
    const std::string_view vendor = header_[OrderHeader::VendorBlock.Key];
    // The second vendor is tried first, so its item number wins when both places name the order's
    // vendor. A vendor found in neither place gives an empty text, and the item field stays blank.
    if ((*stock)[SecondVendor] == vendor) return std::string((*stock)[SecondVendorItem]);
    return std::string((*stock)[FirstVendor] == vendor ? (*stock)[FirstVendorItem] : "");
  }

  Frame& frame_;
  const Record& header_;
  FormSheets sheets_;
  double orderTotal_;
};

}  // namespace

PrintedOrder PrintOrderForm(Frame& frame, FormJob& job, const FormColumnLayout& layout,
                            const Record& header) {
  job.BeginOrder(header);
  // The form is printed from the copies in `order`, and the same copies are returned. Posting
  // compares the stored order with them, so they must be what the form shows. The total is filled
  // in once the form is done.
  PrintedOrder order{header, frame.File(Slot::Lines).ReadAll(header[OrderHeader::OrderNumber])};
  order.Total = OrderForm(frame, job, layout, order.Header).Print(order.Lines);
  return order;
}

}  // namespace podesk::reports
