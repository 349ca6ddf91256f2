/*
 * Builds the field tables of the header and line screens: each field's place on the screen and in
 * its record, its type and how it is looked up. Field numbers follow from the order of the calls
 * alone, and the constants in HeaderField and LineField repeat that count by hand, so adding,
 * removing or moving a field means renumbering there too. A date takes three numbers, which is why
 * OrderDate is 30 and RequiredDate 33.
 */
#include "entry/screen_tables.h"

#include "records/order_header.h"
#include "records/order_line.h"

namespace podesk::entry {
namespace {

constexpr int LabelGap = 2;

// Adds labelled fields one below the other.
class FieldColumn {
 public:
  FieldColumn(FieldTable& table, int row, int column) : table_(table), row_(row), column_(column) {}

  ScreenField& Add(std::string label, TextField place, FieldType type = FieldType::Text) {
    ScreenField& field = table_.AddLabelled(std::move(label), row_++, column_, place, LabelGap);
    field.Type = type;
    return field;
  }

  ScreenField& AddCode(std::string label, TextField place, FieldType type = FieldType::Text) {
    ScreenField& field = Add(std::move(label), place, type);
    field.Coded = true;
    return field;
  }

  // SplitIntoDate is told no field, so it must directly follow the Add whose field it splits. The
  // date still takes only one row of the column.
  void AddDate(std::string label, DateField place) {
    Add(std::move(label), place);
    table_.SplitIntoDate();
  }

 private:
  FieldTable& table_;
  int row_, column_;
};

void AddAddress(FieldTable& table, const AddressFields& address, int column, int stateColumn) {
  FieldColumn fields(table, 6, column);
  fields.AddCode("KEY   ", address.Key);
  // When a code is picked from a NamesCode field, the field editor puts it into the field just
  // before, so NAME must stay right behind KEY.
  fields.AddCode("NAME  ", address.Name).NamesCode = true;
  fields.Add("ADDR 1", address.Line1);
  fields.Add("     2", address.Line2);
  fields.Add("     3", address.Line3);
  fields.Add("CITY  ", address.City);
  // AddContinuation is given no row: the state goes with the city just added, and the country
  // below with the zip code.
  table.AddContinuation(stateColumn, address.State);
  fields.Add("ZIP   ", address.Zip);
  table.AddContinuation(stateColumn, address.Country);
  fields.Add("ATTN. ", address.Attention);
}

void AddNumberAndTerms(FieldTable& table) {
  using namespace OrderHeader;
  table.AddLabelled("P.O. NO", 15, 2, OrderNumber, LabelGap).KeyNumber = ByNumber;
  FieldColumn fields(table, 16, 1);
  fields.Add("APPLY TO ", ApplyTo);
  fields.Add("SEL/UNSEL", SelectionFlag);
  fields.AddCode("STATUS   ", OrderHeader::OrderStatus);
  fields.AddCode("TERMS    ", Terms);
  fields.AddCode("SHIP-VIA ", ShipVia);
  fields.AddCode("FOB      ", Fob);
}

void AddDatesAndCheck(FieldTable& table) {
  using namespace OrderHeader;
  FieldColumn fields(table, 15, 27);
  fields.Add("DISCOUNT ", Discount);
  fields.AddDate("ORD  DATE", OrderDate);
  fields.AddDate("REQ  DATE", RequiredDate);
  fields.AddDate("CNCL DATE", CancelDate);
  fields.Add("CHECK NO.", CheckNumber);
  fields.Add("CHECK AMT", CheckAmount, FieldType::Decimal);
  fields.AddDate("CHECK DT ", CheckDate);
}

void AddPayablesCodes(FieldTable& table) {
  using namespace OrderHeader;
  FieldColumn fields(table, 15, 50);
  fields.Add("DISC TAKEN  ", DiscountTaken, FieldType::Decimal);
  fields.AddCode("RECUR KEY   ", RecurringKey, FieldType::Integer);
  fields.AddCode("COMMENT     ", CommentCode);
  fields.AddCode("BRANCH      ", BranchKey);
  fields.AddCode("RESPONSIB.  ", ResponsibilityKey);
  fields.AddCode("VENDOR CLASS", ClassKey);
  fields.AddCode("CASH ACCOUNT", CashAccount.First());
  table.AddContinuation(69, CashAccount.Second()).Coded = true;
}

}  // namespace

FieldTable ReadHeaderFieldDefs() {
  FieldTable table{.FirstField = HeaderField::VendorKey};
  const auto addGroup = [&](const auto& addFields) {
    // Taken before the fields are added: the vendor block fills ten numbers from 2, so its group
    // is 2 to 11 and the ship-to group 12 to 21.
    const int first = table.LastField() + 1;
    addFields(table);
    table.Groups.push_back({first, table.LastField()});
  };
  addGroup([](FieldTable& into) { AddAddress(into, OrderHeader::VendorBlock, 2, 34); });
  addGroup([](FieldTable& into) { AddAddress(into, OrderHeader::ShipToBlock, 42, 76); });
  addGroup(AddNumberAndTerms);
  addGroup(AddDatesAndCheck);
  addGroup(AddPayablesCodes);
  // Set here because AddAddress also lays out the ship-to block.
  table[HeaderField::VendorKey].KeyNumber = OrderHeader::ByVendor;
  return table;
}

FieldTable ReadRowFieldDefs(bool requisitionNumbers) {
  constexpr int FirstRow = 5;
  FieldTable table;
  const auto add = [&](TextField place, FieldType type = FieldType::Text) -> ScreenField& {
    return table.AddNextColumn(FirstRow, InRow(place), type);
  };
  using namespace OrderLine;
  add(ItemKey);
  // Leaves 2 or 8 characters of the description on the screen; the 6 columns saved make room for
  // the requisition number.
  add(Description).HiddenTail = Description.Length - (requisitionNumbers ? 2 : 8);
  table[LineField::Description].NamesCode = true;
  add(Location);
  add(RequiredDate);
  table.SplitIntoDate();
  add(UnitCost, FieldType::Decimal);
  add(QuantityOrdered, FieldType::Decimal);
  add(QuantityRemaining, FieldType::Decimal);
  add(Account);
  table.SplitIntoAccount();
  // Added last, so that the numbers in LineField hold with or without it.
  if (requisitionNumbers) add(RequisitionNumber);
  return table;
}

// Each heading must match the columns of ReadRowFieldDefs for the same flag: LOC stands six
// characters further left when the description is cut to 2.
std::string_view LineHeading(bool requisitionNumbers) {
  if (requisitionNumbers) {
    return "     ITEM KEY     DESC LOC  REQ DATE  UNIT COST  QTY ORD QTY RMN  ACCOUNT  REQ #";
  }
  return "     ITEM KEY      DESCRIP   LOC  REQ DATE  UNIT COST  QTY ORD QTY RMN  ACCOUNT ";
}

}  // namespace podesk::entry
