/*
 * Turns the sample company into one of many variants by drawing from the caller's Dice, so the
 * order of the steps, and of the draws within them, decides what a seed yields. The order lines
 * already stored are the source for both the waiting changes and an import file. The second user
 * has to come last, because it may lock records in files, POTRAN among them, that earlier steps
 * write.
 */
#include "fuzz/busy_company.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "records/inventory.h"
#include "records/menu_file.h"
#include "records/order_line.h"
#include "records/utility_files.h"

namespace podesk::test {
namespace {

struct Option {
  std::string_view RecordId, Column;
  std::string_view Letters;  // One that stands several times comes more often.
};

// Each row is drawn on its own. A draw picks a position in Letters, so "YYYN" gives Y about three
// times in four, and "LWN" gives each letter a third of the time.
constexpr Option Options[] = {{"R0", "inventory", "YYYN"},
                              {"R0", "job_cost", "YYN"},
                              {"R0", "ledger", "YYN"},
                              {"R0", "bank_book", "YN"},
                              {"R0", "account_source", "VI"},
                              {"R3", "create_locations", "YN"},
                              {"R3", "description_lines", "12"},
                              {"R4", "retention", "YN"},
                              {"R4", "balance_mode", "LWN"},
                              {"P0", "print_company_name", "YN"},
                              {"P0", "print_vendor_item", "YN"},
                              {"P0", "print_fully_received", "YN"},
                              {"P0", "unit_cost_source", "LSN"},
                              {"P0", "show_cost", "YYN"},
                              {"P0", "fill_received", "YN"},
                              {"P0", "receivables", "YN"},
                              {"P0", "ship_to_source", "CS"},
                              {"P0", "update_on_order", "YYN"},
                              {"P0", "requisition_numbers", "YN"},
                              {"P0", "posting_mode", "DI"}};

}  // namespace

BusyCompany::BusyCompany(Dice& dice) : TestCompany({.Sample = true}) {
  ChooseOptions(dice);
  VaryCosts(dice);
  AddChanges(dice);
  AddSecurity(dice);
  AddPlainFiles();
  if (dice.Percent(30)) ActAsSecondUser(dice);
}

void BusyCompany::ChooseOptions(Dice& dice) {
  for (const auto& [id, column, letters] : Options) {
    Change("APONE", id, {{column, dice.TextOf(letters, 1)}});
  }
  Installation().PrintCompanyAddress = dice.Percent(50);
}

// So that a cost left behind by another location shows.
void BusyCompany::VaryCosts(Dice& dice) {
  for (const Record& stock : All(ItemLocation::FileName)) {
    // Location 00001 keeps its costs as the point of comparison, and no draw is made for it. About
    // a fifth of the other rows keep theirs too.
    if (stock[ItemLocation::Location] == "00001" || dice.Percent(20)) continue;
    // Runs from 1.01 to 1.20, so it is never 1: a draw of 4 gives 1.05, which turns a cost of 10
    // into 10.5. Both costs of a row share it.
    const double factor = 1 + (1 + dice.Below(20)) / 100.0;
    const auto cost = [&](DoubleField field) { return NumberText(stock[field] * factor); };
    Change(ItemLocation::FileName, stock[Spanning(ItemLocation::ItemKey, ItemLocation::Location)],
           {{"last_cost", cost(ItemLocation::LastCost)},
            {"standard_cost", cost(ItemLocation::StandardCost)}});
  }
}

void BusyCompany::AddChanges(Dice& dice) {
  std::vector<Record> changes;
  for (const Record& line : All(OrderLine::FileName)) {
    if (!dice.Percent(25)) continue;
    // The change runs from -10 to 9, with 0 among them: a draw of 3 gives -7. The other values are
    // copied from an order line that exists.
    changes.push_back(MakeRecord("POTRAN", {{"order", line[OrderLine::OrderNumber]},
                                            {"item", line[OrderLine::ItemKey]},
                                            {"description", line[OrderLine::Description]},
                                            {"location", line[OrderLine::Location]},
                                            {"required_date", line[OrderLine::RequiredDate]},
                                            {"unit_cost", line.Text(OrderLine::UnitCost)},
                                            {"account", line[OrderLine::Account]},
                                            {"change", std::to_string(dice.Below(20) - 10)}}));
  }
  AddAll("POTRAN", changes);
}

void BusyCompany::AddSecurity(Dice& dice) {
  // The rights below are added whatever this says, so a company may hold them with the setting
  // off.
  Installation().SecurityFileInUse = dice.Percent(20);
  for (const std::string_view command : {"ORDLOAD", "ITEMCHG", "PICKLOAD", "ORDCLEAN"}) {
    Record rights(SecurityRecord::RecordLength);
    rights.Set(SecurityRecord::Command, command).Set(SecurityRecord::Code, 0);
    Add("UTGUARD", rights.Set(SecurityRecord::AccessLetter, dice.TextOf("R ", 1)));
  }
}

void BusyCompany::ActAsSecondUser(Dice& dice) {
  for (const std::string_view name : {"POTRAN", "POHDR", "POLIN", "IVLOC", "LOCKFILE"}) {
    // The handle lives on in heldFiles_, which keeps the file open after this function returns.
    KeyedFile& file = *heldFiles_.emplace_back(Open(name));
    std::int64_t count = 0;
    ASSERT_EQ(file.Count(count), Status::Ok);
    // An empty file has no record to lock, and Below(0) would divide by zero. A file passed over
    // here still stays open.
    if (count == 0 || dice.Percent(50)) continue;
    // Positions start at 1, so five records give 1 to 5.
    EXPECT_EQ(file.GetDirect(1 + dice.Below(count), 0, Lock::Yes), Status::Ok) << name;
  }
}

void BusyCompany::AddPlainFiles() {
  Add("UTDEVICE", Record(MakeRecord("UTDEVICE", {{"key", "03"}, {"device", "LPT3:"}}))
                      .Set(PrinterRecord::LinesPerPage, 60)
                      .Set(PrinterRecord::ControlFile, "CODES"));
  std::string importedLines;
  for (const Record& line : All(OrderLine::FileName)) {
    importedLines += Join(line[OrderLine::Row], "\r\n");
  }
  const std::pair<std::string, std::string> files[] = {
      {Join("C:\\", LocalGroupFileName), "Our Own\nFirst\nONE\nSecond\nTWO /X\n"},
      {"C:\\HELP\\PONOTES", "Ask\tfirst.\n"},
      {Paths().BuildSlotDirectory(PrinterRecord::FileName) + "\\CODES", "27\\64\n15\\999\\0\n18\n"},
      {Paths().PathOf("POCONFIG"), "1,W\n22,W\n66,W\n74,N\n81,N\n88,N\n91,N\n101,N\n"},
      {Paths().BuildSlotDirectory("APVEND") + "\\APC1", importedLines}};
  for (const auto& [path, text] : files) {
    // A true result means failure. The path is listed even then.
    EXPECT_FALSE(Files().WriteFile(path, text)) << path;
    plainFiles_.push_back(path);
  }
  // These are not written here, only listed beside the others.
  plainFiles_.insert(plainFiles_.end(), {"C:\\HELP\\POHELP", Join("C:\\", VersionFileName),
                                         Join(Paths().ResourceDirectory(), '\\', MenuFileName)});
}

}  // namespace podesk::test
