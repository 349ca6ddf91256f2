/*
 * Runs the entry form for an order's keys, vendor, receipt dates and freight. Leaving a field
 * leads to its check, which may fill in other fields and decides where the cursor goes next. F1
 * ends the entry so that the action loop can carry out the chosen action, but selecting a shown
 * order must first pass the checks of typed fields, serial numbers, dates and balance. The status
 * box is drawn again on arrival at a field, since its amounts may have changed.
 */
#include "selection/header_screen.h"

#include "frame/name_lookup.h"
#include "platform/terminal/glyphs.h"
#include "records/order_status.h"
#include "records/payables.h"
#include "selection/receipt_amounts.h"
#include "selection/serial_rows.h"

namespace podesk::selection {
namespace {

using namespace HeaderField;

// Distances from a date's month field; month, day and year are consecutive fields.
constexpr int DayPart = 1, YearPart = 2;
constexpr int StatusBoxTop = 21;

void ShowCheckMessage(Frame& frame, std::string_view message) {
  // Held until the function ends, so it outlasts the tone and the pause.
  const SavedScreen plain(frame.Display());
  frame.Display().Write(StatusBoxTop, CentreOffset(Screen::Columns, message), message,
                        frame.Colours().SecondAccent);
  frame.Services().SoundAttentionTone();
  frame.Services().Pause(MessagePause);
}

}  // namespace

HeaderScreen::HeaderScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt)
    : SelectionScreen(ScreenNo::Header, tables.Actions, frame, tables.HeaderFields,
                      receipt.Header()),
      tables_(tables),
      receipt_(receipt) {
  UseActionBar(tables.Actions);
  Bind(Key::F1, [this] { Process(); });
  Bind(Key::F2, [this] { Finish(); });
  Bind(Key::HotKey, [this] { ZoomSelectionField(ScreenNo::Header); });
  BindBrowseKeys([this](int field, FieldVisit visit) {
    return Table()[field].Coded ? CheckVendor(field, visit) : RefuseToBrowse();
  });
}

void HeaderScreen::PaintSelectionScreen(int keyNumber) {
  PaintHeading(tables_.HeaderTexts.ScreenTitle);
  PaintGroupBoxes();
  PaintLabels();
  ShowKeyMarkers(keyNumber);
  ShowFields();
  ShowSelectionStatusBox();
  ShowStatusLines(Owner(), tables_.HeaderTexts.HelpLine);
}

void HeaderScreen::ZeroFillHeaderKeys() {
  ZeroFillField(OrderNumber);
  ZeroFillField(VendorKey);
}

const ScreenField& HeaderScreen::ChooseInquiryKey() {
  return Table()[FirstFilledField().value_or(OrderNumber)];
}

// Gives the field to go to next. A vendor that was found leads on to the invoice number, whichever
// vendor field was left; otherwise the cursor stays. Leaving a year checks the whole date and goes
// back to its month if it is wrong.
int HeaderScreen::DispatchSelectionFieldCheck(int field, FieldVisit visit) {
  if (Table()[field].Coded) return CheckVendor(field, visit) ? InvoiceNumber : field;
  if (Table()[field].Type == FieldType::DateMonth) return LeaveMonth(field, visit);
  // For the first fields this may be no field number at all, hence the test with Has before the
  // table is read.
  const int month = field - YearPart;
  const bool endsDate = Table().Has(month) && Table()[month].Type == FieldType::DateMonth;
  return endsDate && !CheckDateField(month) ? month : field + 1;
}

// The field just left may have been the freight.
int HeaderScreen::ArriveAt(int field) {
  ShowSelectionStatusBox();
  return field;
}

ColourPair HeaderScreen::CurrentLabelColours(const ScreenField& field) {
  return field.Coded ? Owner().Colours().Field : Owner().Colours().Accent;
}

void HeaderScreen::Process() {
  const Action action = tables_.Actions.Chosen();
  // Only these two actions need write access; the inquiries end the entry without any check.
  const bool writes = action == Action::Select || action == Action::Unselect;
  if (writes && !Owner().CheckWriteAccess()) return;
  // Without an order on the screen there is nothing to check. The entry ends, and the action loop
  // answers with its own message.
  if (action == Action::Select && receipt_.ShowsOrder()) {
    // As after any check of the selection, the cursor goes on past the month of a wrong date.
    if (!CheckTypedFields()) {
      if (Table()[CurrentField()].Type == FieldType::DateMonth) GoOn();
      return;
    }
    if (!PassesChecks()) return GoOn();
  }
  Finish();
}

bool HeaderScreen::PassesChecks() {
  // The order matters: the serial rows are looked at only once the work file has been built. A
  // failed build gives the same message as missing numbers.
  if (!receipt_.BuildSerialWorkFile() || !CheckSerialNumbersComplete(receipt_.Serials().All())) {
    ShowCheckMessage(Owner(), "SERIAL #'S NOT FILLED IN");
    return false;
  }
  // The balance is tested only when the dates are right, so a wrong date is dealt with before any
  // message about amounts.
  if (CheckHeaderDates() && IsInBalance()) return true;
  Refuse();
  return false;
}

bool HeaderScreen::IsInBalance() {
  // An empty result means that the amounts balance; otherwise it holds the message to show.
  const auto imbalance = CheckJobCostBalance(
      receipt_.Lines().All(), JobCostTotal(receipt_.JobCost().All()), Owner().Common());
  if (imbalance) ShowCheckMessage(Owner(), *imbalance);
  return !imbalance;
}

// Leaves the cursor in the first date that is wrong.
bool HeaderScreen::CheckHeaderDates() {
  for (const int date : {InvoiceDate, DueDate, DiscountDate, AgeDate}) {
    if (CheckDateField(date)) continue;
    GoTo(date);
    return false;
  }
  return true;
}

// Looks the vendor up by key or by name, depending on the field, and then writes both from the
// record found, so that they belong to the same vendor. Without a vendor it returns before writing
// either, and the default retention stays as it was.
bool HeaderScreen::CheckVendor(int field, FieldVisit visit) {
  const SlotFile vendors = Owner().File(Slot::Vendors);
  const Record* vendor = field == VendorKey ? LookupCodeField(vendors, ByCode, CodeIn(field), visit)
                                            : LookUpVendorName(visit);
  // Goes over both fields so that an old mark beside the other one is erased too. The nine blanks
  // cover NOT FOUND exactly. A blank field is refused without the mark.
  for (const int coded : {VendorKey, VendorName}) {
    const bool notFound = coded == field && vendor == nullptr && !IsBlank(Text(field));
    const auto [row, column] = PlaceOf({1, coded});
    Owner().Display().Write(row, column + Table()[coded].Place.Length + 1,
                            notFound ? "NOT FOUND" : "         ", Owner().Colours().Normal);
  }
  if (vendor == nullptr) {
    Refuse();
    return false;
  }
  SetText(VendorKey, (*vendor)[Vendor::Address.Key]);
  SetText(VendorName, (*vendor)[Vendor::Address.Name]);
  FilledFromFile(VendorKey);
  FilledFromFile(VendorName);
  receipt_.SetDefaultRetention(vendor->Text(Vendor::Retention));
  return true;
}

// Browsing takes whatever vendor lies nearest in the asked direction, even one whose name starts
// differently. Otherwise the name must begin with the typed start, or it counts as not found.
const Record* HeaderScreen::LookUpVendorName(FieldVisit visit) {
  const SlotFile vendors = Owner().File(Slot::Vendors);
  const std::string name = Text(VendorName);
  // The key holds only the start of a name, which several vendors may share.
  const std::string start = FitText(name, Vendor::Address.ShortName().Length);
  if (visit.IsBrowse()) {
    // Only going back from a typed name reads downwards; any other browse takes the first name at
    // or above the start.
    const bool back = visit.Typed && visit.Browsing == Browse::Previous;
    return vendors.Read(back ? Operation::GetLessOrEqual : Operation::GetGreaterOrEqual, ByName,
                        start);
  }
  const Record* vendor = LookUpName(vendors, Vendor::Address.Name, name, CodeIn(VendorKey), visit);
  return vendor != nullptr && (*vendor)[Vendor::Address.Name].starts_with(start) ? vendor : nullptr;
}

// A date that was blank at a failed check holds zeros since, and still gets its default.
int HeaderScreen::LeaveMonth(int field, FieldVisit visit) {
  const bool empty = visit.Typed ? IsBlank(Value(field)) : IsNoDate(Value(field));
  const auto date = empty && !visit.Late ? DefaultReceiptDate(field) : std::nullopt;
  // With no default to fill in, the cursor goes on to the day.
  if (!date) return field + DayPart;
  SpreadText(field, *date);
  // The date has been filled in whole, so its day and year are passed over.
  return field + DateFieldCount;
}

// The other dates follow from the invoice date, and have no default without one.
std::optional<std::string> HeaderScreen::DefaultReceiptDate(int field) {
  if (field == InvoiceDate) return Owner().Common().ProcessingDate;
  // An invoice date that cannot be read counts as none.
  const auto invoice = Date::FromText(CodeIn(InvoiceDate));
  if (!invoice) return std::nullopt;
  if (field == DueDate) return DefaultDueDate(*invoice, receipt_.Terms()).Text();
  if (field == DiscountDate) return DefaultDiscountDate(*invoice, receipt_.Terms()).Text();
  // The age date ends up here and takes the invoice date unchanged.
  return invoice->Text();
}

// Draws the top border in row 21 and the two lines in rows 22 and 23. Each line is its left text,
// fitted to 40 characters, followed by an amount.
void HeaderScreen::ShowSelectionStatusBox() {
  constexpr int Inside = 77, TextWidth = 40;
  // With no order on the screen the status matches no code, and nothing is selected.
  const auto& order = receipt_.Order();
  const std::string status{
      OrderStatusText(order ? order->Header[OrderHeader::OrderStatus] : "").value_or("UNKNOWN  ")};
  const std::string selection = order && order->IsSelected() ? "SELECTED" : "UNSELECTED";
  const std::string lines[] = {FitText(" STATUS: " + status, TextWidth) +
                                   TotalText("FREIGHT:               ", receipt_.ShownFreight()),
                               FitText("         " + selection, TextWidth) +
                                   TotalText(OrderTotalLabel, receipt_.ShownOrderTotal())};

  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  int row = StatusBoxTop;
  screen.Write(row, 1,
               Join(Glyph::TopLeft, std::string(Inside, Glyph::Horizontal), Glyph::TopRight),
               colours.Accent);
  for (const std::string& line : lines) {
    // The frame goes first, because it blanks the inside; the text is then written over it from
    // column 2 and leaves both borders standing.
    screen.Write(++row, 1, Join(Glyph::Vertical, Blanks(Inside), Glyph::Vertical), colours.Accent);
    screen.Write(row, 2, FitText(line, Inside), colours.Reverse);
  }
}

}  // namespace podesk::selection
