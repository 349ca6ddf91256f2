#pragma once

#include "frame/form_editor.h"
#include "selection/selection_screen.h"

namespace podesk::selection {

// The order's keys and its receipt block, under the action bar. Entry ends with F1, F2, Esc or a
// key for another screen.
class HeaderScreen final : public SelectionScreen<FormEditor> {
 public:
  HeaderScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt);

  // With the markers of that inquiry key brought out.
  void PaintSelectionScreen(int keyNumber);

  void ZeroFillHeaderKeys();
  // The field by which an inquiry goes: the first one filled, or else the order number.
  const ScreenField& ChooseInquiryKey();

 private:
  int LeaveField(int field, FieldVisit visit) override {
    return DispatchSelectionFieldCheck(field, visit);
  }
  int ArriveAt(int field) override;
  ColourPair CurrentLabelColours(const ScreenField& field) override;

  void Process();
  bool PassesChecks();
  bool CheckHeaderDates();
  bool IsInBalance();

  int DispatchSelectionFieldCheck(int field, FieldVisit visit);
  bool CheckVendor(int field, FieldVisit visit);
  const Record* LookUpVendorName(FieldVisit visit);
  int LeaveMonth(int field, FieldVisit visit);
  std::optional<std::string> DefaultReceiptDate(int field);

  void ShowSelectionStatusBox();

  const SelectionCommon& tables_;
  Receipt& receipt_;
};

}  // namespace podesk::selection
