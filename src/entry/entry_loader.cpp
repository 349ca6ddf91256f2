/*
 * Prepares order entry before its screens run: it opens the data and work files, gathers field
 * definitions and the job-cost layout in one EntryScreenTables, and leaves that in the frame's
 * common data for the program named at the end. The interface options decide which slots are
 * opened, so code that reads such a slot must go by the same options.
 */
#include "entry/entry_loader.h"

#include "entry/entry_slots.h"
#include "entry/order_entry.h"
#include "entry/screen_tables.h"
#include "frame/order_numbers.h"
#include "records/inventory.h"
#include "records/order_line.h"
#include "records/payables.h"
#include "records/receivables.h"

namespace podesk::entry {
namespace {

void OpenInventoryFiles(Frame& frame) {
  if (!frame.Common().InventoryInterface) return;
  frame.OpenFileSlot(ItemSlot, Item::FileName);
  frame.OpenFileSlot(ItemLocationSlot, ItemLocation::FileName);
  frame.OpenFileSlot(LocationNameSlot, LocationName::FileName);
}

void OpenDropShipFile(Frame& frame) {
  const OrderOptions& options = frame.Options();
  if (options.ReceivablesInterface != 'Y') return;
  // One slot serves either file, so its reader must choose the record layout by ShipToSource too,
  // as CheckShipToKey does.
  frame.OpenFileSlot(DropShipSlot,
                     options.ShipToSource == 'C' ? Customer::FileName : ShipTo::FileName);
}

}  // namespace

void LoadEntryScreens(Frame& frame) {
  frame.SetProgramTitle(EntryTitle);
  // One flag governs both the line fields and their heading, so that the two agree.
  const bool requisitions = frame.Options().RequisitionNumbers == 'Y';
  EntryScreenTables tables{.HeaderFields = ReadHeaderFieldDefs(),
                           .LineFields = ReadRowFieldDefs(requisitions),
                           .LineHeading = std::string(LineHeading(requisitions)),
                           .OfferedNumber = OfferedOrderNumber(frame)};

  frame.OpenFileSlot(RecurringSlot, RecurringEntry::FileName);
  OpenInventoryFiles(frame);
  tables.JobCost = OpenJobCostFiles(frame);
  tables.JobCostLayout = LayoutJobCostScreen(tables.JobCost, " ORG UNT REM UNT ORG AMT  REM AMT");
  OpenDropShipFile(frame);
  frame.OpenFileSlot(CodeSlot, CodeDescription::FileName);
  frame.OpenWorkFile(LineWorkSlot, "POSC2.TMP", OrderLine::Row.Length);
  frame.OpenWorkFile(JobCostWorkSlot, "POSC3.TMP", JobCostLine::RecordLength);

  // The tables are moved away here, so nothing below may use them.
  frame.Common().Extension = std::move(tables);
  frame.PassFilesOn();
  frame.SetReturnProgram(EntryProgram);
}

}  // namespace podesk::entry
