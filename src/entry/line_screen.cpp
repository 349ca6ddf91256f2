/*
 * Sets up the grid of the order's lines: it ties keys to actions and paints the names and totals
 * under the grid. Keys and edits change rows held by the draft, and the amounts shown are then
 * read back from it, so the draft is the one source of the subtotal and freight. Open must come
 * before Run, because it takes the vendor whose values serve as defaults. The field checks called
 * from here report through ShowLocation and ShowAccount, which write over the names painted at the
 * start.
 */
#include "entry/line_screen.h"

#include "common/numbers.h"
#include "entry/screen_tables.h"
#include "entry/totals_box.h"
#include "frame/form_editor.h"
#include "platform/runtime/picture.h"
#include "platform/terminal/glyphs.h"
#include "records/order_line.h"
#include "records/payables.h"

namespace podesk::entry {
namespace {

constexpr int ScreenNumber = 2;
// Under the grid: three rows, with names on the left of a line and the totals on its right.
constexpr int TopRow = 21, MiddleRow = 22, BottomRow = 23;
// Names fill columns 1 to 31, the divider stands in 32 and the first block of totals starts at 33,
// so a wider name would run into the divider.
constexpr int NamesWidth = 31, DividerColumn = 32, ExtensionColumn = 33;

}  // namespace

LineScreen::LineScreen(Frame& frame, const EntryScreenTables& tables, OrderDraft& draft)
    : GridEditor(frame, tables.LineFields, draft.Lines()),
      tables_(tables),
      draft_(draft),
      vendor_(Vendor::RecordLength) {
  Bind({Key::Esc, Key::Alt1}, [this] { Finish(); });
  // Without the job cost interface Alt-4 is left unbound, and its guard below is left out with it.
  if (frame.Common().JobCostInterface) Bind(Key::Alt4, [this] { Finish(); });
  Ignore({Key::Alt2});
  // The cleared row no longer counts, so its extension and the totals must be worked out again.
  Bind(Key::F2, [this] {
    ClearRow();
    UpdateSubtotal();
  });
  Bind(Key::F3, [this] { CopyFromAbove(); });
  Bind(Key::F4, [this] { ShowFullDescriptions(LineField::Description); });
  Bind(Key::F5, [this] { EnterFreight(); });
  Bind(Key::F9, [this] { InsertBlankRow(); });
  // The extension shown belongs to a row of the page being left.
  Bind(Key::PgDn, [this] {
    lineExtension_ = 0;
    GoToPage(Rows().PageNumber() + 1);
  });
  Bind(Key::HotKey, [this] { ZoomCurrentField(ScreenNumber); });
  // A check answers with the field to go to, so getting its own field back means that it failed. A
  // field without a check has nothing to browse and is refused.
  BindBrowseKeys([this](int field, FieldVisit visit) {
    const std::optional<int> next = DispatchFieldCheck(field, visit);
    return next ? *next != field : RefuseToBrowse();
  });
  // These keys can take the cursor away without LeaveField, so an account that ends the row gets
  // its check here.
  Guard({Key::Left, Key::Up, Key::Down, Key::Home, Key::End, Key::PgUp, Key::PgDn, Key::Esc,
         Key::Alt1, Key::F9},
        [this] { return MayLeaveAccount(); });
  if (frame.Common().JobCostInterface) Guard({Key::Alt4}, [this] { return MayLeaveAccount(); });
}

void LineScreen::Open() {
  // Taken afresh on each visit, since the vendor may have been changed on the header in between.
  vendor_ = draft_.VendorRecord();
  lineExtension_ = 0;
  Repaint();
}

void LineScreen::PaintScreen() {
  PaintGrid("PURCHASE ORDER ENTRY - Screen 2 of 4", tables_.LineHeading);
  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  if (HasRequisitionNumbers()) {
    screen.Blank(TopRow - 1, Screen::Columns, 1, colours.Accent);
  } else {
    screen.Write(TopRow - 1, DividerColumn, Glyph::TeeDown, colours.Accent);
    screen.Write(TopRow - 1, TotalsColumn - 1, Glyph::TeeDown, colours.Accent);
  }
  const std::string vendor = Join("VEND: ", draft_.Header()[OrderHeader::VendorBlock.Name]);
  int row = TopRow;
  // The row after "LOC:" starts empty, as stock quantities and the account's description take
  // turns on it.
  for (const std::string_view text : std::initializer_list<std::string_view>{vendor, "LOC:", ""}) {
    screen.Write(row, 1, FitText(text, NamesWidth), colours.Reverse);
    screen.Write(row++, DividerColumn, Glyph::Vertical, colours.Accent);
  }
  ShowTotals();
  ShowStatusLines(Owner(),
                  "<Alt-1>=Header Screen, <Alt-4>=Job Cost Screen, <PgUp>,<PgDn>,<Home>,<End>");
}

// The date is checked whenever the cursor comes to the field behind it. A blank row is only being
// passed through, and must stay blank or it would be saved.
int LineScreen::ArriveAt(int field) {
  // UnitCost is the field behind the date, also when a blank date is filled from the header. On a
  // failed check the cursor goes back to the date.
  if (field != LineField::UnitCost || Row().IsBlank()) return field;
  return CheckDateField(LineField::RequiredDate) ? field : LineField::RequiredDate;
}

void LineScreen::Edited(int field) {
  if (field == LineField::UnitCost || field == LineField::QuantityRemaining) UpdateSubtotal();
}

void LineScreen::ShowTotals() {
  Frame& frame = Owner();
  // Subtotal adds up the rows of all pages, so it is asked for once and used for both totals. A
  // subtotal of 250.00 with freight of 12.50 gives an invoice total of 262.50.
  const double subtotal = draft_.Subtotal();
  ShowTotal(frame, TopRow, ExtensionColumn, "EXTENSION:", lineExtension_);
  ShowTotal(frame, MiddleRow, ExtensionColumn, "FREIGHT:  ", draft_.Freight());
  frame.Display().Blank(BottomRow, ExtensionColumn, TotalWidth, frame.Colours().Reverse);
  ShowTotal(frame, TopRow, TotalsColumn, "SUB TOTAL:", subtotal);
  frame.Display().Blank(MiddleRow, TotalsColumn, TotalWidth, frame.Colours().Reverse);
  ShowTotal(frame, BottomRow, TotalsColumn, "INV TOTAL:", subtotal + draft_.Freight());
}

void LineScreen::UpdateSubtotal() {
  // Takes the current row, so the cursor must still be on the row that changed. A cost of 2.50
  // with 3 remaining shows 7.50.
  lineExtension_ = RowExtension(Row());
  ShowTotals();
}

void LineScreen::ShowLocation(std::string_view name, double onHand, double available) {
  constexpr int NameColumn = 7;
  Screen& screen = Owner().Display();
  const ColourPair colours = Owner().Colours().Reverse;
  screen.Write(MiddleRow, NameColumn, FitText(name, DividerColumn - NameColumn), colours);
  // The picture is 31 characters long, 14 for the first quantity, a blank and 16 for the second,
  // and so ends right before the divider.
  screen.Write(BottomRow, 1, FitPicture("QUAN:#,###,### AVAIL:##,###,###", {onHand, available}),
               colours);
}

void LineScreen::ShowAccount(std::string_view description) {
  Owner().Display().Write(BottomRow, 1, FitText(Join("G/L ACCT: ", description), NamesWidth),
                          Owner().Colours().Reverse);
}

void LineScreen::EnterFreight() {
  for (const int row : {TopRow, BottomRow}) {
    Owner().Display().Blank(row, ExtensionColumn, TotalWidth, Owner().Colours().Normal);
  }
  // Freight of zero is offered as an empty field.
  const std::string offered = draft_.Freight() != 0 ? NumberText(draft_.Freight()) : "";
  const auto text = EditField(Owner().Services(), {.Text = "FREIGHT:  ",
                                                   .Length = 13,
                                                   .Offered = offered,
                                                   .Row = MiddleRow,
                                                   .Column = ExtensionColumn,
                                                   .KeepsRow = true});
  // Without a text the freight stays as it was. The totals are painted again in either case,
  // because the rows around the prompt were blanked.
  if (text) draft_.Header().Set(OrderHeader::Freight, NumberValue(*text));
  lineExtension_ = 0;
  ShowTotals();
}

void LineScreen::CopyFromAbove() {
  const int field = CurrentField();
  const bool wholeItem = field <= LineField::Description;
  // From the item key or the description, everything from the one through the other is copied, so
  // that the two stay together.
  const TextField item = InRow(Spanning(OrderLine::ItemKey, OrderLine::Description));
  if (!CopyFieldFromAbove(wholeItem ? item : Table()[field].Place)) return;
  // The item's type is not on the screen, but must go with it.
  if (wholeItem) CheckItemAgain();
  // A copied location may have no stock for this row's item. The cursor then stays on it.
  if (field == LineField::Location && !CheckItemLocation({})) return GoTo(field);
  GoTo(std::min(field + 1, Table().LastField()));
}

}  // namespace podesk::entry
