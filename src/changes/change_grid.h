#pragma once

#include <string>

#include "frame/grid_editor.h"

namespace podesk::changes {

namespace ChangeColumn {
inline constexpr int Order = 1, Item = 2, Description = 3, Location = 4;
inline constexpr int Month = 5, Day = 6, Year = 7, UnitCost = 8, Quantity = 9;
inline constexpr int Account = 10, SubAccount = 11;
}  // namespace ChangeColumn

struct ChangeScreen {
  FieldTable Columns;
  std::string_view Heading;
};

// With requisition numbers there is a twelfth column, for which the description makes room.
ChangeScreen LayoutChangeScreen(const OrderOptions& options);

// The screen on which changes are entered, one to a row.
class ChangeGrid final : public GridEditor {
 public:
  // Opens the inventory files, when inventory is in use. The screen and the rows must outlive the
  // grid.
  ChangeGrid(Frame& frame, const ChangeScreen& screen, PagedRows& rows);

  // True when the user wants the rows processed, false when they are to be thrown away.
  bool RunChangeEntryLoop();

 private:
  static constexpr Slot ItemSlot{13}, ItemLocationSlot{14}, LocationNameSlot{15};
  static constexpr int InfoRow = 23, InfoWidth = 36;

  // What the last lookups offer for blank cells, on whatever row or page.
  struct Defaults {
    std::string RequestDate, VendorLocation, VendorAccount, LocationAccount;
  };

  void PaintScreen() override;
  void DrawBottomLines();
  void Edited(int /*field*/) override { entriesChanged_ = true; }
  void Process();
  void CopyCellFromAbove();
  void GoToLastCellOrPage();
  void Escape();
  bool AskToAbort();

  // --- The checks, in change_grid_checks.cpp. False keeps the cursor in the cell.

  int LeaveField(int field, FieldVisit visit) override { return RunColumnCheck(field, visit); }
  // The location's check reads the item, whose cost it takes.
  std::optional<int> ReaderOf(int field) const override {
    return field == ChangeColumn::Item ? std::optional(ChangeColumn::Location) : std::nullopt;
  }
  int RunColumnCheck(int field, FieldVisit visit);
  // False when the check refuses the code stepped to.
  bool BrowseColumn(int field, FieldVisit visit);
  const Record* LookUpCellValue(Slot slot, int field, FieldVisit visit);

  bool LookUpOrderForChanges(FieldVisit visit);
  void ShowOrder(std::string_view vendor, std::string_view ordered, std::string_view requested);

  bool LookUpItemForChanges(FieldVisit visit);
  bool LookUpItemByDescription(FieldVisit visit);
  void TakeItem(const Record& item, FieldVisit visit);
  void PlaceSecondDescription(std::string_view description);
  void CarryOrderToSecondDescription();

  bool HasStockItem();
  void DefaultLocation();
  bool LookUpLocationAndCost(FieldVisit visit);
  void DefaultUnitCost(const Record& itemLocation);

  bool DefaultRequestDate();
  int CheckRequestDate();

  bool DefaultAccount();
  bool CheckLedgerAccount(FieldVisit visit);

  std::string_view heading_;
  Defaults defaults_;
  bool entriesChanged_ = false;
};

}  // namespace podesk::changes
