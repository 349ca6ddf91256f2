#pragma once

#include "codes/record_form.h"

namespace podesk::codes {

// The FOB codes or the ship-via codes, whichever key the screen's first field has.
class CodeForm final : public RecordForm {
 public:
  CodeForm(Frame& frame, MaintenanceScreen& screen);

 private:
  std::optional<Record> RecordToStore(const Record& stored) override;
};

}  // namespace podesk::codes
