#pragma once

#include "entry/order_draft.h"
#include "frame/grid_editor.h"

namespace podesk::entry {

// The second screen: the order's line items. Run ends with Esc or the key of another screen.
class LineScreen final : public GridEditor {
 public:
  // The tables and the draft must outlive the screen.
  LineScreen(Frame& frame, const EntryScreenTables& tables, OrderDraft& draft);

  // For the order as its header now stands.
  void Open() override;

 private:
  void PaintScreen() override;
  int LeaveField(int field, FieldVisit visit) override;
  std::optional<int> ReaderOf(int field) const override;
  int ArriveAt(int field) override;
  void Edited(int field) override;

  // In line_screen.cpp: the look and the keys.
  void ShowTotals();
  void UpdateSubtotal();
  void ShowLocation(std::string_view name, double onHand, double available);
  void ShowAccount(std::string_view description);
  void EnterFreight();
  void CopyFromAbove();

  // In line_checks.cpp. A check that gives a number gives the field to go to.
  std::optional<int> DispatchFieldCheck(int field, FieldVisit visit);
  int CheckItemKey(FieldVisit visit);
  int CheckItemDescription(FieldVisit visit);
  bool CheckItemAgain();
  void TakeItem(const Record& item, FieldVisit visit);
  void PlaceSecondDescription(std::string_view description);
  bool CheckItemLocation(FieldVisit visit);
  int LeaveAccount(FieldVisit visit);
  bool CheckLineAccount(FieldVisit visit);
  bool MayLeaveAccount();
  bool AwaitsSecondHalf();
  const Record* FindStock();

  Record& Row() { return Buffer(CurrentRow()); }
  bool HasInventory() const { return Owner().Common().InventoryInterface; }
  bool HasRequisitionNumbers() const { return Owner().Options().RequisitionNumbers == 'Y'; }

  const EntryScreenTables& tables_;
  OrderDraft& draft_;
  Record vendor_;             // Of the order, when the screen was opened.
  double lineExtension_ = 0;  // Of the row whose amount changed last.
};

}  // namespace podesk::entry
