/*
 * Finds values that a walk through a program stored without good reason, and returns one sentence
 * for each. CheckStored picks a pass by the program's name; the pass goes through the records from
 * before and after the walk and hands those in question to the Check methods. These compare a
 * value with the code files, with what was typed and with what had been stored earlier, and add a
 * fault when none of them accounts for it. A StoredChecks serves one pass, since its faults are
 * never cleared and a code file is not read again.
 */
#include "fuzz/stored_checks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "changes/change_grid.h"
#include "common/numbers.h"
#include "entry/screen_tables.h"
#include "frame/on_order.h"
#include "records/inventory.h"
#include "records/job_cost.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/payables.h"
#include "records/receivables.h"

namespace podesk::test {
namespace {

// A file's value where the field keeps five decimals.
constexpr double Decimals = 0.000006;

// The code files, each read when it is first needed.
class CodeFiles {
 public:
  explicit CodeFiles(TestCompany& company) : company_(company) {}

  // The records whose `key` holds the code, padded to the key.
  std::vector<const Record*> Matching(std::string_view file, TextField key, std::string_view code) {
    // Several records may share a key, and all of them are returned in file order. The padding
    // matters: the comparison takes in the key's full length, so a shorter code would not match
    // its own record.
    std::vector<const Record*> found;
    const std::string padded = FitText(code, key.Length);
    for (const Record& record : Records(file)) {
      if (record[key] == padded) found.push_back(&record);
    }
    return found;
  }
  const Record* Find(std::string_view file, TextField key, std::string_view code) {
    // Takes the first match, or null when there is none, which the callers read as "not on file".
    const auto found = Matching(file, key, code);
    return found.empty() ? nullptr : found.front();
  }

 private:
  const std::vector<Record>& Records(std::string_view file) {
    // A file is read from the company once and then kept, so the checks see it as it stood at its
    // first lookup. An empty file is remembered too.
    const auto read = files_.find(file);
    if (read != files_.end()) return read->second;
    return files_[std::string(file)] = company_.All(file);
  }

  TestCompany& company_;
  FileContents files_;
};

// Ties a field that holds a code to the file and the key where that code must be found. The name
// goes into the fault's text.
struct CodeField {
  TextField Place;
  std::string_view Name, File;
  TextField Key;
};

// Those of a header that are looked up, but for the ship-to, which has several sources.
constexpr CodeField HeaderCodes[] = {
    {OrderHeader::VendorBlock.Key, "vendor", Vendor::FileName, Vendor::Address.Key},
    {OrderHeader::BranchKey, "branch", Branch::FileName, Branch::Address.Key},
    {OrderHeader::ClassKey, "vendor class", VendorClass::FileName, VendorClass::Key},
    {OrderHeader::Terms, "terms", CodeDescription::FileName, CodeDescription::Terms},
    {OrderHeader::ShipVia, "ship-via", CodeDescription::FileName, CodeDescription::ShipVia},
    {OrderHeader::Fob, "FOB", CodeDescription::FileName, CodeDescription::Fob}};

// Where the rows of order entry and of change entry hold their item and what goes with it.
struct ItemRow {
  std::string_view File;
  TextField Item, Description, Location, UnitCost;
  // The sheet and the two field numbers below say where the typed texts for this kind of row are
  // looked up.
  Sheet Kind;
  int DescriptionField, CostField;
  bool MustBeStocked;  // Change entry takes a location where the item is not stocked.
  bool Converts;       // The cost is for the purchased unit, to four decimals.
};

// Order lines must name a location that stocks the item, and their file cost is converted to the
// purchased unit before it is compared.
constexpr ItemRow OrderLineRow{.File = OrderLine::FileName,
                               .Item = OrderLine::ItemKey,
                               .Description = OrderLine::Description,
                               .Location = OrderLine::Location,
                               .UnitCost = OrderLine::UnitCost,
                               .Kind = Sheet::Lines,
                               .DescriptionField = entry::LineField::Description,
                               .CostField = entry::LineField::UnitCost,
                               .MustBeStocked = true,
                               .Converts = true};
constexpr ItemRow ChangeRow{.File = PendingChange::FileName,
                            .Item = PendingChange::ItemKey,
                            .Description = PendingChange::Description,
                            .Location = PendingChange::Location,
                            .UnitCost = PendingChange::UnitCost,
                            .Kind = Sheet::Changes,
                            .DescriptionField = changes::ChangeColumn::Description,
                            .CostField = changes::ChangeColumn::UnitCost,
                            .MustBeStocked = false,
                            .Converts = false};

// What a record is compared by: the quantities to receive follow the remaining ones on a write.
Record Comparable(std::string_view file, Record record) {
  // Left in, a line in which this quantity alone was rewritten would pass for a new record, and
  // values the walk never touched would be checked.
  if (file == OrderLine::FileName) record.Clear(OrderLine::QuantityToReceive);
  if (file == JobCostLine::FileName) {
    record.Clear(JobCostLine::UnitsToReceive).Clear(JobCostLine::AmountToReceive);
  }
  return record;
}

std::string Quoted(std::string_view text) { return Join('"', TrimText(text), '"'); }

class StoredChecks {
 public:
  // The set-up, the typed texts and the records are kept by reference and must outlive this
  // object.
  StoredChecks(const CheckedSetUp& setUp, const TypedTexts& typed, const StoredRecords& records,
               TestCompany& company)
      : setUp_(setUp), typed_(typed), records_(records), files_(company) {}

  std::vector<std::string> OfEntry() {
    for (const Record& header : After(OrderHeader::FileName)) {
      const Record* old = OldOrder(header[OrderHeader::OrderNumber]);
      // A header is checked when its order is new or when anything in it changed. The old one is
      // found by order number, not by its place in the file.
      if (old != nullptr && *old == header) continue;
      CheckHeaderCodes(header);
      CheckVendorBlock(header);
      CheckShipToBlock(header);
    }
    ForEachNew(OrderLine::FileName,
               [&](const Record& line, const Record* above) { CheckOrderLine(line, above); });
    CheckJobCostLines();
    return faults_;
  }

  std::vector<std::string> OfSelection() {
    // Order numbers come from all three files, so an order that has rows but no header is checked
    // too. The set makes sure that each is checked once.
    std::set<std::string> orders;
    for (const std::string_view file :
         {OrderHeader::FileName, OrderLine::FileName, JobCostLine::FileName}) {
      for (const Record& record : After(file)) orders.insert(std::string(OrderOf(file, record)));
    }
    for (const std::string& order : orders) CheckSelectedOrder(order);
    CheckJobCostLines();
    return faults_;
  }

  std::vector<std::string> OfChanges() {
    // A change that was there before the walk is passed over, though it still serves as the row
    // above for the next one.
    ForEachNew(PendingChange::FileName,
               [&](const Record& change, const Record* above) { CheckChange(change, above); });
    return faults_;
  }

 private:
  // The records must have an entry for the file, even if an empty one: the result of find() is
  // used as it is. The same holds for After.
  const std::vector<Record>& Before(std::string_view file) const {
    return records_.Before.find(file)->second;
  }
  const std::vector<Record>& After(std::string_view file) const {
    return records_.After.find(file)->second;
  }

  // The header has its own place for the order number. Job-cost rows are read with the order
  // line's place, here and in RowsOf, so the two layouts must agree on it.
  static std::string_view OrderOf(std::string_view file, const Record& record) {
    return file == OrderHeader::FileName ? record[OrderHeader::OrderNumber]
                                         : record[OrderLine::OrderNumber];
  }

  // Keeps the order of the file, on which CheckSelectedOrder relies when it pairs old lines with
  // new ones by position.
  std::vector<Record> RowsOf(const std::vector<Record>& records, std::string_view order) const {
    std::vector<Record> rows;
    for (const Record& record : records) {
      if (record[OrderLine::OrderNumber] == order) rows.push_back(record);
    }
    return rows;
  }

  const Record* OldOrder(std::string_view number) const {
    for (const Record& header : Before(OrderHeader::FileName)) {
      if (header[OrderHeader::OrderNumber] == number) return &header;
    }
    return nullptr;
  }

  // Calls `check` with each record that was not there before, and the record before it.
  template <typename Check>
  void ForEachNew(std::string_view file, const Check& check) {
    // Records are compared by content, not by position, so one that merely moved when others were
    // inserted or deleted is not new. Neither is a further copy of an old record.
    std::set<std::string> old;
    for (const Record& record : Before(file)) old.insert(Comparable(file, record).Bytes());
    const Record* above = nullptr;
    for (const Record& record : After(file)) {
      if (!old.contains(Comparable(file, record).Bytes())) check(record, above);
      // This advances past old records as well, so `above` is the true neighbour in the file. It
      // is null for the first record.
      above = &record;
    }
  }

  // Whether some record before held that text there, beside the same codes. A code that stood in
  // the file before was not the walk's to type.
  bool WasStored(std::string_view file, std::initializer_list<TextField> same, const Record& record,
                 TextField place) const {
    // Searches the Seen records, not those of Before. With an empty `same`, all_of is true, and
    // the text alone is enough; with fields in it, they must all match in the same old record.
    return std::ranges::any_of(records_.Seen.find(file)->second, [&](const Record& old) {
      return old[place] == record[place] && std::ranges::all_of(same, [&](TextField field) {
               return old[field] == record[field];
             });
    });
  }

  void Fault(std::string text) { faults_.push_back(std::move(text)); }

  // --- Headers

  void CheckHeaderCodes(const Record& header) {
    const std::string_view number = header[OrderHeader::OrderNumber];
    for (const auto& [place, name, file, key] : HeaderCodes) {
      const std::string_view code = header[place];
      // A blank or zero code means that none was given. One that some header already held is
      // excused even if it is no longer on file.
      if (IsZeroOrBlank(code) || WasStored(OrderHeader::FileName, {}, header, place)) continue;
      if (files_.Find(file, key, code) == nullptr) {
        Fault(Join("Order ", number, " holds the ", name, " ", Quoted(code), ", not on file."));
      }
    }
    const TextField shipTo = OrderHeader::ShipToBlock.Key;
    // The ship-to cannot go through the table above, because it may be found in any of several
    // files; it is missing only when none of them has it.
    if (!IsZeroOrBlank(header[shipTo]) && !WasStored(OrderHeader::FileName, {}, header, shipTo) &&
        ShipToSources(header[shipTo]).empty()) {
      Fault(
          Join("Order ", number, " holds the ship-to ", Quoted(header[shipTo]), ", not on file."));
    }
  }

  void CheckVendorBlock(const Record& header) {
    std::vector<std::string> sources;
    const std::string_view key = header[OrderHeader::VendorBlock.Key];
    // If more than one vendor has the key, a text from any of them will do.
    for (const Record* vendor : files_.Matching(Vendor::FileName, Vendor::Address.Key, key)) {
      sources.emplace_back((*vendor)[Vendor::Address.Whole]);
    }
    CheckBlock(header, OrderHeader::VendorBlock, "vendor", sources);
  }

  void CheckShipToBlock(const Record& header) {
    CheckBlock(header, OrderHeader::ShipToBlock, "ship-to",
               ShipToSources(header[OrderHeader::ShipToBlock.Key]));
  }

  // A drop-ship order's comes from the customers or their ship-to addresses; another's from the
  // branches.
  std::vector<std::string> ShipToSources(std::string_view key) {
    // All the files are asked whatever kind of order it is, so the caller gets each block that the
    // key could have brought in.
    std::vector<std::string> sources;
    for (const Record* branch : files_.Matching(Branch::FileName, Branch::Address.Key, key)) {
      sources.emplace_back((*branch)[Branch::Address.Whole]);
    }
    for (const Record* customer : files_.Matching(Customer::FileName, Customer::Address.Key, key)) {
      sources.emplace_back((*customer)[Customer::Address.Whole]);
    }
    for (const Record* address : files_.Matching(ShipTo::FileName, ShipTo::CustomerKey, key)) {
      std::string block((*address)[ShipTo::Address.Whole]);
      // Such an address is found by its customer, so the customer key is written over the start of
      // the block, and the source begins with the key that the order holds.
      block.replace(0, ShipTo::CustomerKey.Length, (*address)[ShipTo::CustomerKey]);
      sources.push_back(std::move(block));
    }
    return sources;
  }

  // Each field of the block is the source's for the block's key, typed, or as it was stored.
  void CheckBlock(const Record& header, const AddressFields& block, std::string_view name,
                  const std::vector<std::string>& sources) {
    const FieldTable& fields = setUp_.HeaderFields;
    const std::string_view key = header[block.Key];
    for (int number = fields.FirstField; number <= fields.LastField(); ++number) {
      const TextField place = fields[number].Place;
      // Leaves out the key itself, whatever stands before it, and fields that end beyond the
      // block. The table covers the whole header, so most checks of a block depend on this line.
      if (place.Position <= block.Key.Position || place.End() > block.Whole.End()) continue;
      const std::string_view value = header[place];
      // Sources are whole address blocks, so a field is compared at its distance from the block's
      // start: a block at 40 and a field at 70 mean the source's text from 30 on.
      const std::size_t offset = place.Position - block.Whole.Position;
      const bool fromFile = std::ranges::any_of(sources, [&](const std::string& source) {
        return source.substr(offset, Length(value)) == value;
      });
      // The header is a form with a single row, hence row number 1. The last text typed in the
      // field counts, since it replaced any before it.
      const auto typed = typed_.Last({Sheet::Header, 1, number});
      // The typed text is fitted to the field's length before the comparison, as the stored value
      // fills the whole field.
      const bool isTyped = typed && FitText(typed->Text, place.Length) == value;
      // Without a code, only a text that its check refused is out of place.
      const bool refused = isTyped && typed->Refused && !IsBlank(value);
      // With a code, the value must come from the file, have been typed and accepted, or have
      // stood beside the same code before. Without one, there is no source to compare with, and
      // anything passes except a refused text.
      const bool fits = IsZeroOrBlank(key)
                            ? !refused
                            : fromFile || (isTyped && !typed->Refused) ||
                                  WasStored(OrderHeader::FileName, {block.Key}, header, place);
      if (fits) continue;
      Fault(Join("Order ", header[OrderHeader::OrderNumber], " holds in its ", name, " block for ",
                 Quoted(key), " the text ", Quoted(value), " in field ", std::to_string(number),
                 isTyped ? ", which its check refused when it was typed."
                         : ", which is neither the file's nor typed and left without the tone."));
    }
  }

  // --- Rows with an item: order lines and pending changes

  void CheckOrderLine(const Record& line, const Record* above) {
    using namespace OrderLine;
    // Without inventory there are no item files to compare a line with, so its item, location,
    // description and cost go unchecked.
    if (!setUp_.Inventory) return;
    CheckItemRow(line, OrderLineRow, above,
                 Join("Line ", Quoted(line[ItemKey]), " at ", Quoted(line[Location]), " of order ",
                      line[OrderNumber]));
  }

  void CheckItemRow(const Record& row, const ItemRow& layout, const Record* above,
                    const std::string& what) {
    const std::string_view item = row[layout.Item];
    // A row without an item has no master record, stock or file cost; its description is all there
    // is to judge.
    if (IsZeroOrBlank(item)) return CheckSecondDescription(row, layout, above, what);
    const Record* master = files_.Find(Item::FileName, Item::Key, item);
    // Every later check needs the master record, so the method ends here. An item that was stored
    // before is excused, but the rest of its row is not examined either.
    if (master == nullptr) {
      if (!WasStored(layout.File, {}, row, layout.Item)) Fault(Join(what, ": no such item."));
      return;
    }
    const std::string_view location = row[layout.Location];
    if (!IsZeroOrBlank(location) &&
        files_.Find(LocationName::FileName, LocationName::Key, location) == nullptr &&
        !WasStored(layout.File, {}, row, layout.Location)) {
      Fault(Join(what, ": no such location."));
    }
    // The key spans item and location, so the two texts are joined in that order. Both come at
    // full width from the row, which keeps the location in its place within the key.
    const Record* stock =
        files_.Find(ItemLocation::FileName, Spanning(ItemLocation::ItemKey, ItemLocation::Location),
                    Join(item, location));
    // The excuse asks for the same item beside the same location: a location known from another
    // item's row does not count.
    if (stock == nullptr && layout.MustBeStocked &&
        !WasStored(layout.File, {layout.Item}, row, layout.Location)) {
      Fault(Join(what, ": the item is not stocked at its location."));
    }
    CheckDescription(row, layout, *master, what);
    // Without a stock record there is no file cost to expect, and the cost is left alone. That
    // happens where change entry takes an item that its location does not stock.
    const auto cost = stock != nullptr ? FileCost(*stock, *master, layout) : std::nullopt;
    if (cost) CheckCost(row, layout, *cost, what);
  }

  // What the unit cost option takes from the item at the location, if anything.
  std::optional<double> FileCost(const Record& stock, const Record& master,
                                 const ItemRow& layout) const {
    const char source = setUp_.UnitCostSource;
    // Under any other setting no cost is taken from the file, so there is nothing to compare.
    if (source != 'L' && source != 'S') return std::nullopt;
    const double cost = stock[source == 'L' ? ItemLocation::LastCost : ItemLocation::StandardCost];
    // For order lines, a cost of 0.33333 and a factor of 12 give 3.99996, which is rounded to
    // 4.0000. A pending change keeps the stocking cost as it is.
    const double perUnit =
        layout.Converts ? RoundByScale(cost * ConversionFactor(master), 10000) : cost;
    // A cost of zero counts as none, so whatever cost the row then holds is accepted.
    return IsNegligible(perUnit) ? std::nullopt : std::optional(perUnit);
  }

  bool WasTyped(const Record& row, const ItemRow& layout, TextField place, int field) const {
    // Any row of the sheet will do, since a stored record does not tell in which row it was typed.
    return typed_.AnyRowHolds(layout.Kind, field, row[place]);
  }

  void CheckDescription(const Record& row, const ItemRow& layout, const Record& master,
                        const std::string& what) {
    const std::string_view text = row[layout.Description];
    // The excuse by earlier records asks for the same item: an old description beside another item
    // does not explain this one.
    if (text == master[Item::Description] ||
        WasTyped(row, layout, layout.Description, layout.DescriptionField) ||
        WasStored(layout.File, {layout.Item}, row, layout.Description)) {
      return;
    }
    Fault(Join(what, ": the description ", Quoted(text), " is neither the item's ",
               Quoted(master[Item::Description]), " nor typed and left without the tone."));
  }

  // A row without an item holds a description that was typed, or the second description of the
  // item in the row above. An item's own stays when the buyer clears the item.
  void CheckSecondDescription(const Record& row, const ItemRow& layout, const Record* above,
                              const std::string& what) {
    const std::string_view text = row[layout.Description];
    // Any item's first description passes, not just that of the item cleared from this row,
    // because the row no longer says which item it was.
    if (IsBlank(text) || WasTyped(row, layout, layout.Description, layout.DescriptionField) ||
        WasStored(layout.File, {layout.Item}, row, layout.Description) ||
        files_.Find(Item::FileName, Item::Description, text) != nullptr) {
      return;
    }
    // The first record of the file has no row above it, and a blank text stands in for the item.
    const std::string_view itemAbove = above != nullptr ? (*above)[layout.Item] : "";
    const Record* master = files_.Find(Item::FileName, Item::Key, itemAbove);
    if (master != nullptr && (*master)[Item::SecondDescription] == text) return;
    Fault(Join(what, ": the description ", Quoted(text),
               " was not typed and left without the tone, nor is it the second description of",
               " the item above, ", Quoted(itemAbove), "."));
  }

  void CheckCost(const Record& row, const ItemRow& layout, double cost, const std::string& what) {
    const std::string_view text = row[layout.UnitCost];
    // The margin is a little over half of the fifth decimal: a file cost of 1.234567 stored as
    // 1.23457 differs by 0.000003 and passes. Numbers are compared, so padding and trailing zeros
    // do not matter.
    if (std::abs(NumberValue(text) - cost) < Decimals ||
        WasTyped(row, layout, layout.UnitCost, layout.CostField) ||
        WasStored(layout.File, {layout.Item, layout.Location}, row, layout.UnitCost)) {
      return;
    }
    Fault(Join(what, ": the unit cost ", Quoted(text), " is neither the file's ", NumberText(cost),
               " nor typed."));
  }

  // --- Job cost

  void CheckJobCostLines() {
    using namespace JobCostLine;
    if (!setUp_.JobCost) return;
    ForEachNew(FileName, [&](const Record& row, const Record* /*above*/) {
      // The job is the first JobLength characters of the job-cost key. Only that part is looked
      // up, both in the job file and among the earlier rows, so a new remainder behind a known job
      // raises no fault.
      const TextField place = JobCostKey.Part(0, setUp_.JobLength);
      const std::string_view job = row[place];
      if (IsZeroOrBlank(job) || files_.Find(Job::FileName, Job::Key, job) != nullptr ||
          WasStored(FileName, {}, row, place)) {
        return;
      }
      Fault(Join("Job-cost row ", Quoted(row[JobCostKey]), " of order ", row[OrderNumber],
                 ": the job ", Quoted(job), " is not on file."));
    });
  }

  // --- Selection

  void CheckSelectedOrder(const std::string& order) {
    using namespace OrderLine;
    const std::vector<Record> old = RowsOf(Before(FileName), order);
    const std::vector<Record> now = RowsOf(After(FileName), order);
    // Lines are paired by position, as far as both lists reach: with three lines before and two
    // now, the first two are compared.
    for (std::size_t line = 0; line < std::min(old.size(), now.size()); ++line) {
      const std::string_view before = old[line].Text(QuantityRemaining);
      // The stored texts are compared, not their values, so the same quantity written differently
      // is a fault too.
      if (before == now[line].Text(QuantityRemaining)) continue;
      Fault(Join("Line ", std::to_string(line + 1), " of order ", order,
                 ": selection changed the quantity remaining from ", Quoted(before), " to ",
                 Quoted(now[line].Text(QuantityRemaining)), "."));
    }
    const Record* header = nullptr;
    for (const Record& stored : After(OrderHeader::FileName)) {
      if (stored[OrderHeader::OrderNumber] == order) header = &stored;
    }
    const Record* oldHeader = OldOrder(order);
    // An order that was already unselected and whose header did not change is left out, as this
    // walk did not unselect it.
    const bool unselected = header != nullptr && (*header)[OrderHeader::SelectionFlag] == 'U' &&
                            (oldHeader == nullptr || *oldHeader != *header);
    // For any other order the loop runs over an empty list, so its quantities to receive may
    // differ from the remaining ones.
    for (const Record& line : unselected ? now : std::vector<Record>{}) {
      if (line[QuantityToReceive] == line[QuantityRemaining]) continue;
      Fault(Join("Line ", Quoted(line[ItemKey]), " of the unselected order ", order,
                 ": the quantity to receive ", Quoted(line.Text(QuantityToReceive)),
                 " is not the quantity remaining ", Quoted(line.Text(QuantityRemaining)), "."));
    }
    CheckRemainingCosts(order);
  }

  // Every pair of remaining units and amount stood in a row of the order before.
  void CheckRemainingCosts(const std::string& order) {
    using namespace JobCostLine;
    if (!setUp_.JobCost) return;
    const auto remaining = [](const Record& row) {
      // The bar keeps the two texts apart, so that digits cannot move from one to the other and
      // still give an equal pair.
      return Join(row.Text(UnitsRemaining), "|", row.Text(AmountRemaining));
    };
    // A multiset, since several rows of an order may hold the same pair and each must count.
    std::multiset<std::string> old;
    for (const Record& row : RowsOf(Before(FileName), order)) old.insert(remaining(row));
    for (const Record& row : RowsOf(After(FileName), order)) {
      const std::string pair = remaining(row);
      const auto found = old.find(pair);
      if (found != old.end()) {
        // Erasing by iterator removes one copy, so an old row accounts for one new row. If a pair
        // stood once before and stands twice now, the second row is a fault.
        old.erase(found);
      } else if (!IsBlank(row.Text(UnitsRemaining)) || !IsBlank(row.Text(AmountRemaining))) {
        Fault(Join("Job-cost row ", Quoted(row[JobCostKey]), " of order ", order,
                   ": selection stored the remaining units and amount ", Quoted(pair),
                   ", which no row of the order held."));
      }
    }
  }

  // --- Pending changes

  void CheckChange(const Record& change, const Record* above) {
    using namespace PendingChange;
    const std::string what = Join("Change of order ", Quoted(change[OrderNumber]), " to ",
                                  Quoted(change[ItemKey]), " at ", Quoted(change[Location]));
    const std::string_view order = change[OrderNumber];
    // A change without an order number passes, as does a number that an earlier change already
    // held.
    if (!IsZeroOrBlank(order) &&
        files_.Find(OrderHeader::FileName, OrderHeader::OrderNumber, order) == nullptr &&
        !WasStored(FileName, {}, change, OrderNumber)) {
      Fault(Join(what, ": no such order."));
    }
    // An unknown order does not end the checks; the item and what goes with it are judged all the
    // same.
    if (setUp_.Inventory) CheckItemRow(change, ChangeRow, above, what);
  }

  const CheckedSetUp& setUp_;
  const TypedTexts& typed_;
  const StoredRecords& records_;
  CodeFiles files_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CheckStored(std::string_view program, const CheckedSetUp& setUp,
                                     const TypedTexts& typed, const StoredRecords& records,
                                     TestCompany& company) {
  // The checker lives for this call alone, so the code files are read afresh each time and no
  // faults carry over.
  StoredChecks checks(setUp, typed, records, company);
  if (program == "ORDEDIT") return checks.OfEntry();
  if (program == "ORDPICK") return checks.OfSelection();
  if (program == "ITEMCHG") return checks.OfChanges();
  // For other programs nothing is checked, and the empty list reads the same as a walk without
  // faults.
  return {};
}

}  // namespace podesk::test
