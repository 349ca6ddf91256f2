/*
 * Describes the files for items, locations, jobs, customers, the chart of accounts, locks,
 * security and printers. The functions pair a record's fields with column names and pick the keys,
 * through CodeFile where one column is the key and through File where a key joins several fields
 * or there is more than one. Where a record has a run of like fields, a table of names is walked
 * together with the field's index. NeighbourFiles puts the results in one list for the catalogue.
 */
#include "records/catalogue_parts.h"
#include "records/inventory.h"
#include "records/job_cost.h"
#include "records/ledger.h"
#include "records/receivables.h"
#include "records/utility_files.h"

namespace podesk::catalogue {
namespace {

FileDefinition Items() {
  using namespace Item;
  // The second key runs over ShortDescription, which is no column here: a key needs only a field's
  // place and length.
  return File(FileName, RecordLength, {Unique({Key}), Repeating({ShortDescription})},
              {CodeColumn("item", Key),
               {"description", Description},
               {"second_description", SecondDescription},
               {"conversion_factor", ConversionFactor},
               {"amount", Amount},
               {"number", Number},
               {"type", Type},
               {"flag", Flag}});
}

FileDefinition ItemLocations() {
  using namespace ItemLocation;
  // The place in this list is the index for Amount: on_hand is Amount(4) and amount7 is Amount(6).
  // There must be AmountCount names; a missing one would be a null pointer, from which no column
  // name can be made.
  const char* const amounts[AmountCount] = {
      "amount1", "average_cost", "last_cost", "standard_cost", "on_hand",  "on_order", "amount7",
      "amount8", "committed",    "reserved",  "amount11",      "amount12", "amount13"};
  std::vector<Column> columns = {CodeColumn("item", ItemKey),
                                 CodeColumn("location", Location),
                                 {"code", Code},
                                 CodeColumn("vendor1", FirstVendor),
                                 {"vendor1_item", FirstVendorItem},
                                 CodeColumn("vendor2", SecondVendor),
                                 {"vendor2_item", SecondVendorItem},
                                 {"account", Account},
                                 {"number", Number}};
  for (int i = 0; i < AmountCount; ++i) columns.emplace_back(amounts[i], Amount(i));
  // Item and location are unique only together, so an item can have a record at each of several
  // locations.
  return File(FileName, RecordLength, {Unique({ItemKey, Location})}, columns);
}

FileDefinition LocationNames() {
  using namespace LocationName;
  return CodeFile(FileName, RecordLength, {CodeColumn("key", Key), {"description", Description}});
}

FileDefinition LevelCodes() {
  using namespace LevelCode;
  std::vector<KeyLayout> keys;
  // One key per code, in the order of Codes. A record without some code is left out of that key,
  // so many records can leave the same code blank.
  for (const TextField& code : Codes) keys.push_back(Sparse(code));
  return File(FileName, RecordLength, keys,
              {{"level2", Codes[0]},
               {"level3", Codes[1]},
               {"level4", Codes[2]},
               {"level5", Codes[3]},
               CodeColumn("unit", Codes[ByUnit]),
               {"name", Name},
               {"description", Description}});
}

FileDefinition ShipTos() {
  using namespace ShipTo;
  // Unlike in AddressFile, the customer key may repeat here, so one customer can have several
  // addresses; the code tells them apart.
  return File(
      FileName, RecordLength,
      {Repeating({CustomerKey}), Repeating({Address.ShortName()}), Unique({CustomerKey, Code})},
      WithAddress("", CodeColumn("key", CustomerKey), Address, {{"code", Code}}));
}

FileDefinition Chart() {
  using namespace LedgerAccount;
  // FindFileDefinition compares names without their extensions, so this entry also serves a chart
  // that has another one.
  return CodeFile(Join(FileName, DefaultChartExtension), RecordLength,
                  {{"account", Account}, {"description", Description}});
}

FileDefinition Locks() {
  using namespace LockOwnerRecord;
  return CodeFile(
      FileName, RecordLength,
      {{"number", Number}, {"user", UserName}, {"station", StationNumber}, {"item", ItemText}});
}

FileDefinition Security() {
  using namespace SecurityRecord;
  return File(FileName, RecordLength, {Unique({Command, Code})},
              {{"command", Command}, {"code", Code}, {"access", Access}, {"letter", AccessLetter}});
}

FileDefinition PrinterDevices() {
  using namespace PrinterRecord;
  const std::string strings[ControlStringCount] = {"start",       "narrow_on", "narrow_off",
                                                   "wide_on",     "wide_off",  "special_on",
                                                   "special_off", "finish"};
  std::vector<Column> columns = {{"key", Key},
                                 {"name", Name},
                                 {"device", Device},
                                 {"lines", LinesPerPage},
                                 {"control_file", ControlFile},
                                 {"server", Server},
                                 {"queue", Queue}};
  for (int string = 0; string < ControlStringCount; ++string) {
    // Code 0 of string 0 becomes start1, and code 0 of string 3 becomes wide_on1.
    for (int code = 0; code < CodesPerString; ++code) {
      columns.emplace_back(strings[string] + std::to_string(code + 1), ControlCode(string, code));
    }
  }
  return CodeFile(FileName, RecordLength, columns);
}

}  // namespace

std::vector<FileDefinition> NeighbourFiles() {
  // The job key is a plain column, so it is not marked for zero-filling as the item and customer
  // keys are.
  return {Items(),
          ItemLocations(),
          LocationNames(),
          CodeFile(Job::FileName, Job::RecordLength, {{"job", Job::Key}, {"name", Job::Name}}),
          LevelCodes(),
          AddressFile(Customer::FileName, Customer::RecordLength, Customer::Address),
          ShipTos(),
          Chart(),
          Locks(),
          Security(),
          PrinterDevices()};
}

}  // namespace podesk::catalogue
