/*
 * Describes the payables files, from vendors and their codes to transactions, distributions and
 * the bank book. Vendors, branches and most of the small code files go through AddressFile or
 * CodeFile, which give them a unique key; the files of postings go through File with keys that may
 * repeat. Transactions and Distributions take the file name as a parameter because two files share
 * each layout, so a change to a column there changes both. PayablesFiles puts the definitions in
 * one list for the catalogue.
 */
#include "records/catalogue_parts.h"
#include "records/payables.h"
#include "records/payables_activity.h"

namespace podesk::catalogue {
namespace {

FileDefinition Vendors() {
  using namespace Vendor;
  // AddressFile adds the address columns and both keys, by code and by short name, so just the
  // vendor's own fields are listed.
  return AddressFile(FileName, RecordLength, Address,
                     {{"balance", Balance},
                      {"flag", Flag},
                      {"expense_account", ExpenseAccount},
                      {"terms", Terms},
                      {"fob", Fob},
                      {"ship_via", ShipVia},
                      CodeColumn("class", ClassKey),
                      CodeColumn("location", Location),
                      CodeColumn("branch", BranchKey),
                      CodeColumn("comment", CommentCode),
                      {"retention", Retention}});
}

FileDefinition Classes() {
  using namespace VendorClass;
  return CodeFile(FileName, RecordLength,
                  {CodeColumn("key", Key),
                   {"name", Name},
                   {"cash_account", CashAccount},
                   {"discount_account", DiscountAccount}});
}

FileDefinition Responsibilities() {
  using namespace Responsibility;
  return CodeFile(FileName, RecordLength, {CodeColumn("key", Key), {"name", Name}});
}

FileDefinition Comments() {
  using namespace Comment;
  return CodeFile(FileName, RecordLength,
                  {CodeColumn("key", Key), {"line1", Line1}, {"line2", Line2}});
}

FileDefinition Codes() {
  using namespace CodeDescription;
  using namespace TermsRecord;
  // Three kinds of code share this file, and each has a key that skips the records where it is
  // blank: a record with terms but no fob or ship_via is in the first key only. CodeFile would not
  // do, as it makes a single key that does not skip blanks.
  return File(FileName, RecordLength, {Sparse(Terms), Sparse(Fob), Sparse(ShipVia)},
              {{"terms", Terms},
               {"fob", Fob},
               {"ship_via", ShipVia},
               {"description", Description},
               {"discount_days", DiscountDays},
               {"discount_percent", DiscountPercent},
               {"net_days", NetDays}});
}

FileDefinition RecurringEntries() {
  using namespace RecurringEntry;
  return CodeFile(FileName, RecordLength,
                  {CodeColumn("key", Key),
                   {"description", Description},
                   {"frequency", Frequency},
                   {"interval", Interval},
                   {"end_date", EndDate},
                   {"limited", Limited},
                   {"remaining_amount", RemainingAmount}});
}

FileDefinition VendorHistory() {
  using namespace VendorHistoryRecord;
  // The place in this list is the index for Amount, which counts from 0, while the numbered names
  // count from 1: amount5 is Amount(4), and payments1 is Amount(14). The list must have
  // AmountCount names.
  const char* const amounts[AmountCount] = {
      "current",  "period1",  "period2",    "period3",    "amount5",   "amount6",
      "amount7",  "amount8",  "discounts1", "discounts2", "amount11",  "amount12",
      "amount13", "amount14", "payments1",  "payments2",  "payments3", "payments4"};
  // The vendor comes first because CodeFile makes it the unique key, so a vendor has at most one
  // history record.
  std::vector<Column> columns = {CodeColumn("vendor", VendorKey),
                                 {"latest_deposit", LatestDeposit},
                                 {"aging_base", AgingBase}};
  for (int i = 0; i < AmountCount; ++i) columns.emplace_back(amounts[i], Amount(i));
  return CodeFile(FileName, RecordLength, columns);
}

// A deposit with a discount is two rows under one check number, so no key is unique.
FileDefinition Transactions(std::string_view name) {
  using namespace DepositActivityRecord;
  // Voucher, apply_to and vendor each lead to a group of rows. Code that wants one row has to
  // compare further fields.
  return File(name, RecordLength,
              {Repeating({Voucher}), Repeating({ApplyTo}), Repeating({VendorKey})},
              {CodeColumn("voucher", Voucher),
               {"apply_to", ApplyTo},
               CodeColumn("branch", BranchKey),
               CodeColumn("vendor", VendorKey),
               CodeColumn("class", ClassKey),
               {"type", Type},
               CodeColumn("order", OrderNumber),
               {"invoice_number", InvoiceNumber},
               {"date", TransactionDate},
               {"age_date", AgeDate},
               {"due_date", DueDate},
               {"discount_date", DiscountDate},
               {"account", Account},
               {"amount", Amount},
               {"second_amount", SecondAmount}});
}

FileDefinition Distributions(std::string_view name) {
  using namespace DepositDistribution;
  // The check number may repeat, so one check can be spread over several accounts with a row for
  // each.
  return File(name, RecordLength, {Repeating({CheckNumber})},
              {CodeColumn("check_number", CheckNumber),
               CodeColumn("branch", BranchKey),
               CodeColumn("class", ClassKey),
               {"type", Type},
               CodeColumn("vendor", VendorKey),
               {"date", CheckDate},
               {"account", Account},
               {"amount", Amount}});
}

FileDefinition BankBook() {
  using namespace BankRecord;
  // The columns include the vendor's name but no vendor key, so a row cannot be matched to the
  // vendor file by key.
  return File(FileName, RecordLength, {Repeating({CheckNumber})},
              {CodeColumn("check_number", CheckNumber),
               {"date", CheckDate},
               {"account", Account},
               {"vendor_name", VendorName},
               {"amount", Amount}});
}

FileDefinition InvoiceLines() {
  using namespace InvoiceLineHistory;
  // The voucher is the one column; any other bytes of the record cannot be reached by a column
  // name.
  return File(FileName, RecordLength, {Repeating({Voucher})}, {CodeColumn("voucher", Voucher)});
}

}  // namespace

std::vector<FileDefinition> PayablesFiles() {
  // A shared layout is built once per file name, because FindFileDefinition looks files up by name
  // and so needs an entry for each.
  return {Vendors(),
          Classes(),
          AddressFile(Branch::FileName, Branch::RecordLength, Branch::Address),
          Responsibilities(),
          Comments(),
          Codes(),
          RecurringEntries(),
          VendorHistory(),
          Transactions(DepositActivityRecord::FileName),
          Transactions(DepositActivityRecord::HistoryFileName),
          Distributions(DepositDistribution::FileName),
          Distributions(DepositDistribution::CashFileName),
          BankBook(),
          InvoiceLines()};
}

}  // namespace podesk::catalogue
