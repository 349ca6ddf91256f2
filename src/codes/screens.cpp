#include "codes/screens.h"

#include "records/control.h"
#include "records/payables.h"
#include "records/payables_activity.h"

namespace podesk::codes {
namespace {

constexpr int LabelGap = 3;
constexpr int FirstOptionField = 2;  // Behind the resale number.

struct Option {
  const char* Label;
  int Row;
  CharField Place;
  std::string_view Letters = "YN";
};

namespace P0 = OrderOptionsRecord;
constexpr Option Options[] = {
    {"PRINT COMPANY NAME               (Y/N)", 9, P0::PrintCompanyName},
    {"PRINT VENDOR'S ITEM NO.          (Y/N)", 10, P0::PrintVendorItemNumber},
    {"PRINT FULLY RECEIVED ITEMS       (Y/N)", 11, P0::PrintFullyReceived},
    {"UNIT COST: LAST/STANDARD/NONE  (L/S/N)", 13, P0::UnitCostSource, "LSN"},
    {"DISPLAY COST DURING SELECTION    (Y/N)", 14, P0::ShowCostInSelection},
    {"FILL RECEIVED with REMAINING     (Y/N)", 15, P0::FillReceivedWithRemaining},
    {"INTERFACE to ACCOUNTS RECEIVABLE (Y/N)", 17, P0::ReceivablesInterface},
    {"SEARCH CUSTOMER or SHIP-TO FILE  (C/S)", 18, P0::ShipToSource, "CS"},
    {"UPDATE INVENTORY QTY ON-ORDER    (Y/N)", 19, P0::UpdateOnOrder},
    {"USING REQUISITION NUMBERS        (Y/N)", 20, P0::RequisitionNumbers},
    {"UPDATE A/P DIRECT or INDIRECT    (D/I)", 21, P0::PayablesPostingMode, "DI"},
    {"UPDATE ON HAND (INDIRECT ONLY)   (Y/N)", 22, P0::UpdateOnHand}};

FieldTable InOneGroup(FieldTable table) {
  table.Groups = {{table.FirstField, table.LastField()}};
  return table;
}

FieldTable CodeTable(const std::string& keyLabel, TextField code, int keyNumber) {
  constexpr int Column = 25;
  FieldTable table{.FirstField = 2};
  table.AddLabelled(keyLabel, 10, Column, code, LabelGap).KeyNumber = keyNumber;
  table.AddLabelled(FitText("DESCRIPTION", Length(keyLabel)), 12, Column,
                    CodeDescription::Description, LabelGap);
  return InOneGroup(table);
}

}  // namespace

MaintenanceScreen OptionsScreen() {
  constexpr int Column = 13;
  FieldTable table;
  table.AddLabelled("RESALE NO.                            ", 7, Column, P0::ResaleNumber,
                    LabelGap);
  for (const Option& option : Options) {
    table.AddLabelled(option.Label, option.Row, Column, option.Place, LabelGap);
  }
  return {Choice::Options, "NAME & OPTIONS FILE MAINTENANCE", InOneGroup(table)};
}

MaintenanceScreen FobScreen() {
  return {Choice::Fob, "FOB FILE MAINTENANCE",
          CodeTable("FOB KEY    ", CodeDescription::Fob, CodeDescription::ByFob)};
}

MaintenanceScreen ShipViaScreen() {
  return {Choice::ShipVia, "SHIP-VIA FILE MAINTENANCE",
          CodeTable("SHIP-VIA KEY", CodeDescription::ShipVia, CodeDescription::ByShipVia)};
}

MaintenanceScreen AdjustmentScreen() {
  using namespace DepositActivityRecord;
  constexpr int Column = 15;
  constexpr TextField NameBehindRecord{RecordLength + 1, Vendor::Address.Name.Length};
  FieldTable table{.FirstField = AdjustmentField::Voucher};
  table.AddLabelled("VOUCHER    ", 10, Column, Voucher, LabelGap).KeyNumber = ByVoucher;
  table.AddLabelled("VENDOR KEY ", 13, Column, VendorKey, LabelGap).KeyNumber = ByVendor;
  table.AddLabelled("VENDOR NAME", 14, Column, NameBehindRecord, LabelGap).NamesCode = true;
  table.AddLabelled("INVOICE NO.", 17, Column, InvoiceNumber, LabelGap);
  const auto addDate = [&](const char* label, int row, DateField place) {
    table.AddLabelled(label, row, Column, place, LabelGap);
    table.SplitIntoDate();
  };
  addDate("AGE DATE   ", 18, AgeDate);
  addDate("DUE DATE   ", 19, DueDate);
  addDate("DISC DATE  ", 20, DiscountDate);
  return {Choice::Adjustments, "P/O ADJUSTMENT FILE MAINTENANCE", InOneGroup(table)};
}

std::optional<int> CheckOptionLetters(const Record& options) {
  int field = FirstOptionField;
  for (const Option& option : Options) {
    if (option.Letters.find(options[option.Place]) == std::string_view::npos) return field;
    ++field;
  }
  return std::nullopt;
}

}  // namespace podesk::codes
