#pragma once

#include "codes/maintenance_form.h"

namespace podesk::codes {

// The one name-and-options record.
class OptionsForm final : public MaintenanceForm {
 public:
  OptionsForm(Frame& frame, MaintenanceScreen& screen);

 private:
  void Process() override;
};

}  // namespace podesk::codes
