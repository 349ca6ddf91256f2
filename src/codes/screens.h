#pragma once

#include <optional>
#include <string_view>

#include "frame/field_table.h"

namespace podesk::codes {

// The parameter of the menu item.
enum class Choice { Options = 1, Fob = 2, ShipVia = 3, Adjustments = 4 };

struct MaintenanceScreen {
  Choice Number;
  std::string_view Title;
  FieldTable Table;
  Record Entries;  // A field stands where it does in the stored record.
};

MaintenanceScreen OptionsScreen();
MaintenanceScreen FobScreen();
MaintenanceScreen ShipViaScreen();
MaintenanceScreen AdjustmentScreen();

namespace AdjustmentField {
enum { Voucher = 2, VendorKey, VendorName, InvoiceNumber, AgeDate, DueDate = 9, DiscountDate = 12 };
}

// The first field of the options screen that holds none of its letters.
std::optional<int> CheckOptionLetters(const Record& options);

}  // namespace podesk::codes
