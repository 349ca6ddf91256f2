#pragma once

#include <string_view>

#include "codes/screens.h"
#include "frame/form_editor.h"

namespace podesk::codes {

// The look and the keys that all four screens share. Run returns when the user leaves.
class MaintenanceForm : public FormEditor {
 protected:
  // The screen must outlive the form.
  MaintenanceForm(Frame& frame, MaintenanceScreen& screen);

  // F1.
  virtual void Process() = 0;
  // Shows a stored record, or an empty one to clear the screen.
  virtual void UnpackRecordFields(const Record& record);
  // F2.
  virtual void Clear();

  void Paint();
  const Record& Entries() const { return screen_.Entries; }
  // The record with the entries from `firstField` on laid over it.
  Record PackRecordFields(Record record, int firstField) const;

  // Until the user presses a key.
  void ShowMessage(std::string_view message);
  // True for Ok. Otherwise the user has been told why not.
  bool Succeeded(Status status);

 private:
  MaintenanceScreen& screen_;
};

}  // namespace podesk::codes
