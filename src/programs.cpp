/*
 * Ties the names under which programs are started to the functions that run them, in one table
 * that is handed out as a read-only view. Some names are literals here and the others are
 * constants declared elsewhere.
 */
#include "programs.h"

#include "changes/change_entry.h"
#include "changes/change_posting.h"
#include "changes/order_purge.h"
#include "codes/code_file_program.h"
#include "entry/entry_loader.h"
#include "entry/order_entry.h"
#include "menu/menu_program.h"
#include "reports/commitments/commitment_report.h"
#include "reports/open_orders/open_order_report.h"
#include "reports/order_printing/order_printing.h"
#include "reports/receivers/receiver_printing.h"
#include "reports/setup/setup_program.h"
#include "selection/order_selection.h"
#include "selection/selection_loader.h"
#include "suite/receipt_posting.h"
#include "utilities/bridge_program.h"
#include "utilities/index_program.h"

namespace podesk {

std::span<const Program> AllPrograms() {
  // Static, because the span returned below only points at the array: an ordinary local one would
  // be gone as soon as the function returned. It is built once, and callers share it for the rest
  // of the run.
  static const Program programs[] = {
      {MenuProgram, menu::RunApplicationMenu},
      {"ITEMCHG", changes::RunLineItemChanges},
      {"CHGPOST", changes::RunChangePosting},
      {"ORDCLEAN", changes::RunOrderPurge},
      {"RPTSETUP", reports::RunReportSetup},
      {"OPENLIST", reports::RunOpenOrderReport},
      {"STOCKDUE", reports::RunCommitmentReport},
      {SortIndexProgram, utilities::RunIndexGeneration},
      {"ORDLOAD", entry::LoadEntryScreens},
      {entry::EntryProgram, entry::RunOrderEntry},
      {BridgeProgram, utilities::RunReturnBridge},
      {"CODEFILE", codes::CodeFileMaintenanceMain},
      {"ORDPRINT", reports::RunOrderPrinting},
      {"RCVPRINT", reports::RunReceiverPrinting},
      {ReceiptPostingProgram, suite::RunReceiptPosting},
      {selection::LoaderProgram, selection::RunSelectionLoader},
      {selection::SelectionProgram, selection::RunOrderSelection},
  };
  return programs;
}

}  // namespace podesk
