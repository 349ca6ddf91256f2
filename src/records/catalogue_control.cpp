/*
 * Describes the control files, in which records of different shapes lie in one file and are told
 * apart by their id. A ControlRecord lists the fields of one such record; ControlFile stamps its
 * id on copies of those columns and puts them behind a shared id column, from which CodeFile then
 * makes the file's key. The order in which ControlFiles lists the records is the order in which
 * their columns end up, since the sort ranks ids by first appearance.
 */
#include "records/catalogue_parts.h"
#include "records/control.h"

namespace podesk::catalogue {
namespace {

// Id is only a view, and it ends up in the catalogue's columns, so its text must last as long as
// the catalogue.
struct ControlRecord {
  std::string_view Id;
  std::vector<Column> Columns;
};

FileDefinition ControlFile(std::string_view name, const std::vector<ControlRecord>& records) {
  // This column keeps an empty RecordId because it belongs to all the records. It must stay first,
  // as CodeFile takes the key from the front.
  std::vector<Column> columns = {{"id", Control::Id}};
  for (const ControlRecord& record : records) {
    // emplace_back returns the new copy, so the id is set there and the caller's record stays as
    // it is.
    for (const Column& column : record.Columns) columns.emplace_back(column).RecordId = record.Id;
  }
  return CodeFile(name, Control::RecordLength, columns);
}

template <typename Fields>
void AddNumbered(ControlRecord& record, const std::string& name, const Fields& fields) {
  // Counts from 1, and afresh for each call: the first field under wip_account becomes
  // wip_account1.
  int number = 0;
  for (const auto& field : fields)
    record.Columns.emplace_back(name + std::to_string(++number), field);
}

// The using directive stays inside the function because the record namespaces share names such as
// Id, which would be ambiguous side by side.
ControlRecord Company() {
  using namespace CompanyRecord;
  return {Id,
          {{"name", Name},
           {"address", Address},
           {"city", City},
           {"state", State},
           {"zip", Zip},
           {"phone", Text},
           {"inventory", InventoryInterface},
           {"bank_book", Flag2},
           {"job_cost", JobCostInterface},
           {"flag4", Flag4},
           {"flag5", Flag5},
           {"ledger", LedgerInterface},
           {"flag7", Flag7},
           {"flag8", Flag8},
           {"flag9", Flag9},
           {"account_source", Flag10},
           {"aging_days1", Number1},
           {"aging_days2", Number2},
           {"aging_days3", Number3},
           WithDefault({"version", VersionMark}, {CurrentVersion})}};
}

ControlRecord Counters() {
  using namespace CounterRecord;
  return {Id, {{"next_voucher", NextVoucherNumber}, {"next_order", NextOrderNumber}}};
}

ControlRecord PayablesControl() {
  using namespace PayablesControlRecord;
  return {Id,
          {{"description_lines", DescriptionLines},
           {"control_flag", Flag},
           {"create_locations", CreateMissingLocations},
           {"location_code", LocationCode}}};
}

ControlRecord JobCostControl() {
  using namespace JobCostControlRecord;
  ControlRecord record{Id,
                       {{"retention", RetentionOption},
                        {"balance_mode", BalanceMode},
                        {"cost_types", AllowedCostTypes}}};
  AddNumbered(record, "wip_account", WipAccounts);
  return record;
}

ControlRecord OrderOptions() {
  using namespace OrderOptionsRecord;
  return {Id,
          {{"resale_number", ResaleNumber},
           {"print_company_name", PrintCompanyName},
           {"print_vendor_item", PrintVendorItemNumber},
           {"print_fully_received", PrintFullyReceived},
           {"unit_cost_source", UnitCostSource},
           {"show_cost", ShowCostInSelection},
           {"fill_received", FillReceivedWithRemaining},
           {"receivables", ReceivablesInterface},
           {"ship_to_source", ShipToSource},
           {"update_on_order", UpdateOnOrder},
           {"requisition_numbers", RequisitionNumbers},
           {"posting_mode", PayablesPostingMode},
           {"update_on_hand", UpdateOnHand}}};
}

ControlRecord ReceiverLayout() {
  ControlRecord record{ReceiverLayoutRecord::Id, {}};
  AddNumbered(record, "receiver_column", ReceiverLayoutRecord::Columns);
  AddNumbered(record, "receiver_mode", ReceiverLayoutRecord::ModeFlags);
  return record;
}

ControlRecord InventoryControl() {
  using namespace InventoryControlRecord;
  return {Id, {{"option1", Option1}, {"option2", Option2}, {"option3", Option3}}};
}

ControlRecord JobLevels() {
  using namespace JobLevelsRecord;
  ControlRecord record{Id, {}};
  for (int i = 0; i < LevelCount; ++i) {
    // Level counts from 0 and the column names from 1: Level(0) gives level1_length, level1_name
    // and level1_description.
    const std::string level = "level" + std::to_string(i + 1);
    record.Columns.insert(record.Columns.end(), {{level + "_length", Level(i).Length},
                                                 {level + "_name", Level(i).Name},
                                                 {level + "_description", Level(i).Description}});
  }
  return record;
}

ControlRecord CostTypes() {
  using namespace CostTypesRecord;
  ControlRecord record{Id, {}};
  for (int i = 0; i < TypeCount; ++i) {
    const std::string type = "type" + std::to_string(i + 1);
    // The binding goes by position, not by name, so a different order of members in what Type
    // returns could put fields under the wrong column names without an error.
    const auto [flags, name, code] = Type(i);
    record.Columns.insert(
        record.Columns.end(),
        {{type + "_flags", flags}, {type + "_name", name}, {type + "_code", code}});
  }
  return record;
}

}  // namespace

std::vector<FileDefinition> ControlFiles() {
  // Two files have a chart_extension column, each in a record of its own: this record goes into
  // the payables file and the next one into the ledger file.
  const ControlRecord ledgerLink{LedgerLinkRecord::Id,
                                 {{"chart_extension", LedgerLinkRecord::ChartExtension}}};
  const ControlRecord ledgerControl{LedgerControlRecord::Id,
                                    {{"chart_extension", LedgerControlRecord::ChartExtension}}};
  return {ControlFile(Control::PayablesFile,
                      {Company(), Counters(), PayablesControl(), JobCostControl(), ledgerLink,
                       OrderOptions(), ReceiverLayout()}),
          ControlFile(Control::InventoryFile, {InventoryControl()}),
          ControlFile(Control::JobCostFile, {JobLevels(), CostTypes()}),
          ControlFile(Control::LedgerFile, {ledgerControl})};
}

}  // namespace podesk::catalogue
