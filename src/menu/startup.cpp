/*
 * Brings the session to the point where the menu's programs can run, with the start state in the
 * shared area deciding how much is done. A full start resets the common block, opens the payables
 * files and fills the block from the company, control, ledger and inventory records. A return from
 * payables opens the order files again, and changed options need only the options and class
 * accounts. Order matters: the company record's interface flags decide which further files are
 * opened. The state becomes Ready after the last step, so a start that failed is tried again in
 * full.
 */
#include "menu/startup.h"

#include <algorithm>

#include "common/dates.h"
#include "menu/printer_file.h"
#include "records/control.h"
#include "records/ledger.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/payables.h"
#include "records/payables_activity.h"
#include "records/report_files.h"
#include "records/utility_files.h"

namespace podesk::menu {
namespace {

// Used for a moment: ReadInventoryOptions opens it, copies one record and closes it again.
constexpr Slot InventoryControl{13};

struct SharedFile {
  Slot Place;
  std::string_view Name;
};

// Later steps count on these being open: ControlRecord reads Control, and ReadClassAccounts reads
// Classes. The menu selection unlocks through Locks.
constexpr SharedFile PayablesFiles[] = {
    {Slot::Vendors, Vendor::FileName},
    {Slot::Transactions, DepositActivityRecord::FileName},
    {Slot::TransactionHistory, DepositActivityRecord::HistoryFileName},
    {Slot::VendorHistory, VendorHistoryRecord::FileName},
    {Slot::Classes, VendorClass::FileName},
    {Slot::Branches, Branch::FileName},
    {Slot::Responsibilities, Responsibility::FileName},
    {Slot::Comments, Comment::FileName},
    {Slot::Distributions, DepositDistribution::FileName},
    {Slot::CashDistributions, DepositDistribution::CashFileName},
    {Slot::InvoiceLineHistory, InvoiceLineHistory::FileName},
    {Slot::Locks, LockOwnerRecord::FileName},
    {Slot::Control, Control::PayablesFile}};

// A missing record has nothing but blanks.
Record ControlRecord(SlotFile file, std::string_view id) {
  // Returned by value, because callers such as LinkLedger and ReadInventoryOptions close the file
  // before they use the record.
  const Record* record = file.Find(id);
  return record != nullptr ? *record : Record();
}

Record ControlRecord(Frame& frame, std::string_view id) {
  return ControlRecord(frame.File(Slot::Control), id);
}

void InitCommonBlock(Frame& frame) {
  // Has to come before the steps that open files or fill the common block, since it closes every
  // slot and wipes the block.
  frame.CloseAllFileSlots();
  SystemCommon& common = frame.Common();
  common = {};
  const SharedProgramArea& area = frame.Services().Area();
  common.ProcessingDate =
      area.Read(Shared::Month) + area.Read(Shared::Day) + area.Read(Shared::Year);
  common.DateText = DateDisplayText(common.ProcessingDate);
  common.LockRetryLimit = area.Read(Shared::LockRetryLimit);
  common.LockDelayCount = std::chrono::milliseconds(area.Read(Shared::LockDelayCount));
}

void RegisterHelpAndHotKeys(Runtime& runtime) {
  // The id must be set first, as the next statement reads it back. With data path C:\PO and id XX
  // the files are C:\PO\HELP\XXHELP and C:\PO\HELP\XXNOTES.
  runtime.Area().SetSystemId(SystemPrefix);
  const std::string helpFiles =
      Join(Runtime::GetDataPath(), "\\HELP\\", runtime.Area().GetSystemId());
  runtime.RegisterHotKeyFile(Key::Tab, helpFiles + "HELP");
  runtime.RegisterHotKeyFile(Key::ShiftTab, helpFiles + "NOTES");
  runtime.Area().SetZoomFileName(Join(SystemPrefix, "ZOOM"));
}

void OpenPayablesFiles(Frame& frame) {
  for (const auto& [slot, name] : PayablesFiles) frame.OpenFileSlot(slot, name);
  // With any other switch value the security slot stays closed, as InitCommonBlock left it.
  if (frame.Services().Area().Read(Shared::SecuritySwitch) == 1) {
    frame.OpenFileSlot(Slot::Security, SecurityRecord::FileName);
  }
}

void OpenOrderFiles(Frame& frame) {
  // Starting from closed slots lets this run again at any time, and keeps the job cost slot closed
  // while that interface is off.
  CloseOrderFiles(frame);
  frame.OpenFileSlot(Slot::Orders, OrderHeader::FileName);
  frame.OpenFileSlot(Slot::Lines, OrderLine::FileName);
  if (frame.Common().JobCostInterface) {
    frame.OpenFileSlot(Slot::JobCostLines, JobCostLine::FileName);
  }
  frame.OpenFileSlot(Slot::Serials, SerialLine::FileName);
}

std::string CityLine(const Record& company) {
  const std::string_view state = company[CompanyRecord::State];
  std::string zip(TrimText(company[CompanyRecord::Zip]));
  // City Fresno, state CA and zip 123456789 give "Fresno, CA 12345-6789". Without a state the code
  // is not split, which gives "Fresno 123456789".
  if (zip.size() > 5 && !IsBlank(state)) zip.insert(5, "-");
  return Join(TrimText(company[CompanyRecord::City]), IsBlank(state) ? " " : Join(", ", state, " "),
              zip);
}

void TakeCompany(SystemCommon& common, const Record& company) {
  using namespace CompanyRecord;
  common.CompanyName = TrimText(company[Name]);
  common.CompanyAddress = TrimText(company[Address]);
  common.CompanyCityLine = CityLine(company);
  common.CompanyText = company[Text];
  // Only a capital Y turns an interface on. A missing company record is blank and so leaves all
  // three off.
  common.InventoryInterface = company[InventoryInterface] == 'Y';
  common.JobCostInterface = company[JobCostInterface] == 'Y';
  common.LedgerInterface = company[LedgerInterface] == 'Y';
  common.CompanySystemFlag2 = company[Flag2];
  common.CompanySystemFlag4 = company[Flag4];
  common.CompanySystemFlag5 = company[Flag5];
  common.CompanySystemFlag7 = company[Flag7];
  common.CompanySystemFlag8 = company[Flag8];
  common.CompanySystemFlag9 = company[Flag9];
  common.CompanySystemFlag10 = company[Flag10];
  common.CompanyNumbers = {company[Number1], company[Number2], company[Number3]};
}

void ReadControlSettings(Frame& frame) {
  SystemCommon& common = frame.Common();
  const Record payables = ControlRecord(frame, PayablesControlRecord::Id);
  common.PayablesControlNumber = payables[PayablesControlRecord::DescriptionLines];
  common.PayablesControlFlag = payables[PayablesControlRecord::Flag];
  common.CreateMissingLocations = payables[PayablesControlRecord::CreateMissingLocations] == 'Y';
  common.PayablesControlCode = payables[PayablesControlRecord::LocationCode];

  const Record jobCost = ControlRecord(frame, JobCostControlRecord::Id);
  common.JobCostBalanceMode = jobCost[JobCostControlRecord::BalanceMode];
  for (const AccountField& account : JobCostControlRecord::WipAccounts) {
    // Accounts are added to the list, not set, so this relies on InitCommonBlock having emptied
    // it; a second run without that would enter them twice.
    if (!IsZeroOrBlank(jobCost[account])) common.WipAccounts.emplace_back(jobCost[account]);
  }
}

bool OpenChart(Frame& frame, std::string_view extension) {
  const std::string name = Join(LedgerAccount::FileName, TrimText(extension));
  if (frame.TestFileExists(name)) frame.OpenFileSlot(Slot::Chart, name);
  // The answer is whether the slot is open, so the slot must be closed before the call, or a file
  // opened there earlier would pass for the chart.
  return frame.IsOpen(Slot::Chart);
}

// Tries the chart named by the payables side's link record first. Failing that, it takes the
// extension from the ledger's own control file, and if that file does not exist either, the ledger
// interface is turned off for the session, whatever the company record says.
void LinkLedger(Frame& frame) {
  const Record link = ControlRecord(frame, LedgerLinkRecord::Id);
  if (OpenChart(frame, link[LedgerLinkRecord::ChartExtension])) return;
  frame.Common().LedgerInterface = frame.TestFileExists(Control::LedgerFile);
  if (!frame.Common().LedgerInterface) return;
  const Record ledger =
      ControlRecord(frame.OpenFileSlot(Slot::Chart, Control::LedgerFile), LedgerControlRecord::Id);
  // The chart slot was borrowed for the control file and must be free again before OpenChart tests
  // it.
  frame.CloseFileSlot(Slot::Chart);
  OpenChart(frame, ledger[LedgerControlRecord::ChartExtension]);
}

void ReadInventoryOptions(Frame& frame) {
  using namespace InventoryControlRecord;
  const Record inventory =
      ControlRecord(frame.OpenFileSlot(InventoryControl, Control::InventoryFile), Id);
  frame.CloseFileSlot(InventoryControl);
  SystemCommon& common = frame.Common();
  common.InventoryOption1 = inventory[Option1];
  common.InventoryOption2 = inventory[Option2];
  common.InventoryOption3 = inventory[Option3];
}

void ReadOrderOptions(Frame& frame) {
  using namespace OrderOptionsRecord;
  const Record options = ControlRecord(frame, Id);
  // The whole set is replaced, so an option that has since been blanked does not keep its earlier
  // value.
  frame.Common().Options = {.ResaleNumber = std::string(options[ResaleNumber]),
                            .PrintCompanyName = options[PrintCompanyName],
                            .PrintVendorItemNumber = options[PrintVendorItemNumber],
                            .PrintFullyReceived = options[PrintFullyReceived],
                            .UnitCostSource = options[UnitCostSource],
                            .ShowCostInSelection = options[ShowCostInSelection],
                            .FillReceivedWithRemaining = options[FillReceivedWithRemaining],
                            .ReceivablesInterface = options[ReceivablesInterface],
                            .ShipToSource = options[ShipToSource],
                            .UpdateOnOrder = options[UpdateOnOrder],
                            .RequisitionNumbers = options[RequisitionNumbers],
                            .PayablesPostingMode = options[PayablesPostingMode]};
}

void ReadClassAccounts(Frame& frame) {
  std::vector<std::string>& accounts = frame.Common().ClassAccounts;
  // Needed because this also runs after changed options or a return from payables, when the common
  // block has not been reset.
  accounts.clear();
  for (const Record& vendorClass : frame.File(Slot::Classes).ReadAll()) {
    const std::string_view account = vendorClass[VendorClass::CashAccount];
    // Keeps each account once, in the order of first appearance: classes with 1000, 1020 and 1000
    // give 1000 and 1020.
    if (std::ranges::find(accounts, account) == accounts.end()) accounts.emplace_back(account);
  }
}

// One file answers for the rest: where the report definitions exist, the company's data is taken
// to be there.
bool CheckCompanyDataFiles(Frame& frame) {
  return frame.TestFileExists(ReportDefinitionRecord::FileName);
}

StartupResult OpenCompany(Frame& frame) {
  InitCommonBlock(frame);
  if (!CheckCompanyDataFiles(frame)) return StartupResult::NoCompanyData;
  frame.Common().PrinterTable = LoadPrinterTable(frame);
  // If this fails, the program that first needs a work file says so.
  frame.Services().Files().MakeDirectory(frame.Paths().WorkDirectory());

  OpenPayablesFiles(frame);
  // Readable only now that OpenPayablesFiles has opened the control file.
  const Record company = ControlRecord(frame, CompanyRecord::Id);
  TakeCompany(frame.Common(), company);
  ReadControlSettings(frame);
  // Tested after the company and control settings are taken, so they are in the common block even
  // when a conversion is required, but before any ledger or inventory file is opened.
  if (company[CompanyRecord::VersionMark] != CompanyRecord::CurrentVersion) {
    return StartupResult::ConversionRequired;
  }
  if (frame.Common().LedgerInterface) LinkLedger(frame);
  if (frame.Common().InventoryInterface) ReadInventoryOptions(frame);
  return StartupResult::Ready;
}

}  // namespace

StartupResult RunMenuStartupChecks(Frame& frame) {
  SharedProgramArea& area = frame.Services().Area();
  const int state = area.Read(Shared::MenuStartState);
  if (state == MenuStart::Ready) return StartupResult::Ready;

  // After a mere change of options the files are still open and the hot keys set, so only the two
  // reads at the end are repeated.
  if (state != MenuStart::OptionsChanged) {
    RegisterHelpAndHotKeys(frame.Services());
    if (state != MenuStart::BackFromPayables) {
      // An early return leaves the start state as it was, so the next call goes through the
      // company files again.
      if (const auto result = OpenCompany(frame); result != StartupResult::Ready) return result;
    }
    OpenOrderFiles(frame);
  }
  ReadOrderOptions(frame);
  ReadClassAccounts(frame);
  area.Write(Shared::MenuStartState, MenuStart::Ready);
  return StartupResult::Ready;
}

// Also called when some or all of these slots are closed already, as in a full start right after
// InitCommonBlock.
void CloseOrderFiles(Frame& frame) {
  for (const Slot slot : {Slot::Orders, Slot::Lines, Slot::JobCostLines, Slot::Serials}) {
    frame.CloseFileSlot(slot);
  }
}

}  // namespace podesk::menu
