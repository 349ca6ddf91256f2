#pragma once

#include "codes/record_form.h"

namespace podesk::codes {

// Corrects the invoice number and the dates of payables transactions, and nothing else of them.
class AdjustmentForm final : public RecordForm {
 public:
  AdjustmentForm(Frame& frame, MaintenanceScreen& screen);

 private:
  std::optional<Record> RecordToStore(const Record& stored) override;
  void UnpackRecordFields(const Record& transaction) override;
  int LeaveField(int field, FieldVisit visit) override;
  int ArriveAt(int field) override;

  void ShowInformationBox(const Record& transaction);
  void ShowVendorName();
  void ShowVendor(const Record& vendor);
  bool LookUpVendor(int field, FieldVisit visit);
  bool CheckDate(int monthField);

  int previousField_ = 0;
};

}  // namespace podesk::codes
