#pragma once

#include "frame/grid_editor.h"
#include "selection/selection_screen.h"

namespace podesk::selection {

// A grid with the order's vendor, numbers and total under it. Entry ends with Esc or a key for
// another screen.
class RowScreen : public SelectionScreen<GridEditor> {
 protected:
  RowScreen(ScreenNo number, ActionBar& actions, Frame& frame, const SelectionGrid& grid,
            const SelectionScreenTexts& texts, Receipt& receipt, PagedRows& rows);

  Receipt& ShownReceipt() const { return receipt_; }
  void ShowSelectionTotals();

 private:
  void PaintScreen() override;

  const SelectionGrid& grid_;
  const SelectionScreenTexts& texts_;
  Receipt& receipt_;
};

// The order's lines, of which the unit cost and the quantity to receive can be changed.
class LineScreen final : public RowScreen {
 public:
  LineScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt);

 private:
  int ArriveAt(int field) override;
  void Edited(int field) override;
  void DrawField(FieldCursor cursor) override;
  void HighlightCurrent() override;

  bool HoldsLine(int row);

  const SelectionCommon& tables_;
};

class SerialScreen final : public RowScreen {
 public:
  SerialScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt);

 private:
  int ArriveAt(int field) override;
};

}  // namespace podesk::selection
