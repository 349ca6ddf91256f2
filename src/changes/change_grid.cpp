/*
 * Lays out the grid of pending changes, ties the keys to its actions and decides how the user may
 * leave it. The layout is made first and handed to the constructor, which opens the inventory
 * files and binds the keys. RunChangeEntryLoop then paints the screen and runs the editor until
 * Process or Escape finishes it. The column checks that run in between share the defaults and the
 * info row with this code.
 */
#include "changes/change_grid.h"

#include <utility>
#include <vector>

#include "frame/form_editor.h"
#include "platform/terminal/glyphs.h"
#include "records/inventory.h"
#include "records/order_line.h"

namespace podesk::changes {
namespace {

constexpr int FirstRow = 5, PageColumn = 73, RuleWidth = 79;
constexpr std::string_view PlainHeading =
    "PO NO.     ITEM KEY       DESCRP.   LOC   REQ DATE  UNIT COST  QTY ORD ACCOUNT ";
constexpr std::string_view RequisitionHeading =
    "PO NO.     ITEM KEY   DESCRP. LOC   REQ DATE  UNIT COST  QTY ORD ACCOUNT  REQ #";

}  // namespace

ChangeScreen LayoutChangeScreen(const OrderOptions& options) {
  using namespace PendingChange;
  const bool requisitions = options.RequisitionNumbers == 'Y';
  FieldTable table;
  const auto add = [&](TextField place, FieldType type = FieldType::Text) -> ScreenField& {
    return table.AddNextColumn(FirstRow, place, type);
  };
  // The order of these calls must agree with the numbers in ChangeColumn. The date splits into
  // columns 5 to 7, which makes the unit cost 8 and the quantity 9. The account splits into 10 and
  // 11, and the requisition number comes last as 12.
  add(OrderNumber);
  add(ItemKey);
  // Leaves 10 characters of the description in view, or 4 when the requisition column needs the
  // room. F4 shows it in full.
  add(Description).HiddenTail = Description.Length - (requisitions ? 4 : 10);
  table[ChangeColumn::Description].NamesCode = true;
  add(Location);
  add(RequiredDate);
  table.SplitIntoDate();
  add(UnitCost, FieldType::Decimal);
  add(QuantityChange, FieldType::Decimal);
  add(Account);
  table.SplitIntoAccount();
  if (requisitions) add(RequisitionNumber);
  return {std::move(table), requisitions ? RequisitionHeading : PlainHeading};
}

ChangeGrid::ChangeGrid(Frame& frame, const ChangeScreen& screen, PagedRows& rows)
    : GridEditor(frame, screen.Columns, rows, BackspaceStyle::LeavesBlank),
      heading_(screen.Heading) {
  // These slots are opened only when inventory is in use, so a check that reads them must ask for
  // the same flag first.
  if (frame.Common().InventoryInterface) {
    frame.OpenFileSlot(ItemSlot, Item::FileName);
    frame.OpenFileSlot(ItemLocationSlot, ItemLocation::FileName);
    frame.OpenFileSlot(LocationNameSlot, LocationName::FileName);
  }
  Bind(Key::F1, [this] { Process(); });
  Bind(Key::F2, [this] { ClearRow(); });
  Bind(Key::F3, [this] { CopyCellFromAbove(); });
  Bind(Key::F4, [this] { ShowFullDescriptions(ChangeColumn::Description); });
  Ignore({Key::F5, Key::F6, Key::F9, Key::F10});
  BindBrowseKeys([this](int field, FieldVisit visit) { return BrowseColumn(field, visit); });
  Bind(Key::HotKey, [this] { ZoomCurrentField(0); });
  Bind(Key::End, [this] { GoToLastCellOrPage(); });
  Bind(Key::Esc, [this] { Escape(); });
}

bool ChangeGrid::RunChangeEntryLoop() {
  Repaint();
  // Process and Escape both end the editor through Finish, so the key is what tells them apart.
  return Run() == Key::F1;
}

void ChangeGrid::PaintScreen() {
  PaintGrid(Owner().ProgramTitle(), heading_, PageColumn, RuleWidth);
  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  screen.Write(InfoRow, 1, "VEND:", colours.Normal);
  // The label behind the divider in column 37 fills 38 to 48, and the one behind column 58 fills
  // 59 to 71. ShowOrder puts its dates just after them.
  for (const auto& [column, label] : {std::pair{37, "ORDER DATE:"}, {58, "REQUEST DATE:"}}) {
    screen.Write(InfoRow - 1, column, Glyph::TeeDown, colours.Accent);
    screen.Write(InfoRow, column, Glyph::Vertical, colours.Accent);
    screen.Write(InfoRow, column + 1, label, colours.Normal);
  }
  DrawBottomLines();
}

void ChangeGrid::DrawBottomLines() {
  ShowStatusLines(Owner(), "<F1>=Process, <F2>=Clear, <Home>,<End>,<PgUp>,<PgDn>,<Esc>=Exit");
}

void ChangeGrid::Process() {
  // Processing starts only from the first page. Each refusal returns before Finish, so the user
  // stays in the grid.
  if (Rows().PageNumber() != 1) return Refuse();
  if (!Owner().CheckWriteAccess() || !CheckTypedFields()) return;
  PassOverDefaultedRows();
  Finish();
}

void ChangeGrid::CopyCellFromAbove() {
  if (CopyFieldFromAbove(Table()[CurrentField()].Place)) CheckAndGoOn();
}

// Unlike in other grids, also on the last page End leads from the last cell to the first.
void ChangeGrid::GoToLastCellOrPage() {
  const bool there = CurrentRow() == RowCount() && CurrentField() == Table().LastField();
  there ? GoToPage(Rows().PageCount()) : GoToLastField();
}

void ChangeGrid::Escape() {
  if (Rows().PageNumber() != 1) return GoToPage(1);
  // The flag is set by an edit and not cleared in this class, so the question also comes when a
  // cell has been typed back to its old value.
  if (!entriesChanged_ || AskToAbort()) return Finish();
  DrawBottomLines();
}

bool ChangeGrid::AskToAbort() {
  Refuse();
  return AskYesNo(Owner().Services(), {.Text = "Abort without processing entries (Y/N)? ",
                                       .Offered = "N",
                                       .Row = MessageRow,
                                       .Column = 1});
}

}  // namespace podesk::changes
