#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "frame/entry_screen_tables.h"
#include "frame/file_slot_table.h"
#include "frame/printer_table.h"
#include "frame/receipt_hand_over.h"
#include "frame/report_hand_over.h"
#include "frame/selection_common.h"

namespace podesk {

inline constexpr std::string_view SystemPrefix = "PO";
inline constexpr std::string_view MenuProgram = "PODESK";
inline constexpr std::string_view BridgeProgram = "POBRIDGE";

// The letters of the name-and-options record.
struct OrderOptions {
  std::string ResaleNumber;
  char PrintCompanyName = ' ';
  char PrintVendorItemNumber = ' ';
  char PrintFullyReceived = ' ';
  char UnitCostSource = ' ';  // L last cost, S standard cost, N none.
  char ShowCostInSelection = ' ';
  char FillReceivedWithRemaining = ' ';
  char ReceivablesInterface = ' ';
  char ShipToSource = ' ';  // C customers, S ship-to addresses.
  char UpdateOnOrder = ' ';
  char RequisitionNumbers = ' ';
  char PayablesPostingMode = ' ';
};

// What the menu finds out at its start for the use of every program.
struct SystemCommon {
  std::string ProcessingDate;  // MMDDYY.
  std::string DateText;        // The same as MM/DD/YY.
  int LockRetryLimit = 0;
  std::chrono::milliseconds LockDelayCount{};
  std::vector<Printer> PrinterTable;

  std::string CompanyName, CompanyAddress, CompanyCityLine;
  bool InventoryInterface = false;
  bool JobCostInterface = false;
  bool LedgerInterface = false;
  char CompanySystemFlag2 = ' ';           // Y: deposits go to the bank book.
  char CompanySystemFlag10 = ' ';          // V: a line's account defaults to the vendor's.
  std::array<double, 3> CompanyNumbers{};  // The aging periods, in days.

  int PayablesControlNumber = 0;  // 2: an item's second description gets a line of its own.
  bool CreateMissingLocations = false;
  std::string PayablesControlCode;
  char LocationAccountMode = ' ';  // I: a created location takes the line's account.
  char JobCostBalanceMode = ' ';   // L line items, W work in progress.
  std::vector<std::string> WipAccounts;
  std::vector<std::string> ClassAccounts;
  OrderOptions Options;

  // For the suite's other programs.
  std::string CompanyText;
  char CompanySystemFlag4 = ' ', CompanySystemFlag5 = ' ', CompanySystemFlag7 = ' ';
  char CompanySystemFlag8 = ' ', CompanySystemFlag9 = ' ', PayablesControlFlag = ' ';
  char InventoryOption1 = ' ', InventoryOption2 = ' ', InventoryOption3 = ' ';

  // Of the menu item that was started.
  char AccessLetter = ' ';
  int HelpContext = 0;
};

// Everything that survives a change of program.
struct CommonBlock : SystemCommon {
  FileSlotTable Slots;
  std::optional<ReportOutput> Output;
  std::string ViewerCommand;  // Shows the last screen or disk output.
  std::variant<std::monostate, EntryScreenTables, ReportHandOver, SelectionCommon, ReceiptHandOver>
      Extension;
};

}  // namespace podesk
