#pragma once

#include <optional>
#include <string>
#include <vector>

#include "codes/maintenance_form.h"

namespace podesk::codes {

// A screen with an action bar over the records of a file. Its first field names the record.
class RecordForm : public MaintenanceForm {
 protected:
  RecordForm(Frame& frame, MaintenanceScreen& screen, SlotFile file,
             const std::vector<std::string>& actions);

  // What Add stores, given a blank record, and Change, given the one shown. Nothing after the user
  // has been sent to an entry that must be corrected first.
  virtual std::optional<Record> RecordToStore(const Record& stored) = 0;

  // As it was read, and empty when none is shown.
  Record ShownRecord() const { return showsCurrent_ ? file_.Current() : Record(); }

 private:
  void Process() override;
  void Clear() override;

  void Add();
  void Change();
  void Delete();
  void Inquire();
  void Browse(Operation operation);

  bool CheckRecordShown();
  bool FindByPrefix(std::string_view key);
  void ShowCurrentRecord();
  void UseKeyOf(int field);
  const ScreenField& KeyField() const { return Table()[keyField_]; }

  SlotFile file_;
  ActionBar actionBar_;
  int keyField_;
  bool showsCurrent_ = false;  // The entries began as the file's current record.
};

}  // namespace podesk::codes
