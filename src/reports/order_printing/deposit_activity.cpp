/*
 * Carries the vendor and the prepaid check of an order into the payables files. AddVendorFromOrder
 * creates a vendor that is not on file, with an empty history. BookDeposit raises the vendor's
 * history totals by the check and the discount, then writes the transactions and distributions,
 * plus a bank row when that file is open. Either entry can create the history, so booking does not
 * rely on the vendor having been added first.
 */
#include "reports/order_printing/deposit_activity.h"

#include "common/dates.h"
#include "common/numbers.h"
#include "records/order_header.h"
#include "records/payables.h"
#include "records/payables_activity.h"
#include "reports/order_printing/printing_slots.h"

namespace podesk::reports {
namespace {

constexpr AddressFields OrderVendor = OrderHeader::VendorBlock;

Record NewVendor(const Record& header) {
  return Record(Vendor::RecordLength)
      .Set(Vendor::Address.Whole, header[OrderVendor.Whole])
      .Set(Vendor::Balance, 0)
      .Set(Vendor::Flag, 'N')
      .Set(Vendor::Terms, header[OrderHeader::Terms])
      .Set(Vendor::Fob, header[OrderHeader::Fob])
      .Set(Vendor::ShipVia, header[OrderHeader::ShipVia])
      .Set(Vendor::ClassKey, header[OrderHeader::ClassKey])
      .Set(Vendor::BranchKey, header[OrderHeader::BranchKey])
      .Set(Vendor::CommentCode, header[OrderHeader::CommentCode]);
}

// WithDeposit adds to these amounts, so they are set to zero up front. The aging base is left
// alone; the first deposit supplies it.
Record EmptyHistory(std::string_view vendor) {
  using namespace VendorHistoryRecord;
  Record history(RecordLength);
  for (int i = 0; i < AmountCount; ++i) history.Set(Amount(i), 0);
  return history.Set(VendorKey, vendor);
}

class Deposit {
 public:
  Deposit(Frame& frame, const Record& header)
      : frame_(frame),
        header_(header),
        check_(header[OrderHeader::CheckAmount]),
        discount_(header[OrderHeader::DiscountTaken]),
        checkNumber_(ZeroFillNumber(header[OrderHeader::CheckNumber])),
        checkDate_(header[OrderHeader::CheckDate]),
        vendor_(header[OrderVendor.Key]) {}

  void Book() const {
    // Either amount alone is enough to book; only when both are negligible are the files left
    // untouched.
    if (IsNegligible(check_) && IsNegligible(discount_)) return;
    UpdateVendorHistory();
    WriteDepositTransactions();
  }

 private:
  void UpdateVendorHistory() const {
    const SlotFile histories = frame_.File(Slot::VendorHistory);
    // The new totals are computed from the stored ones, so the record is locked from reading to
    // update, lest another station's change be lost in between.
    if (const Record* stored = histories.FindLocked(vendor_)) {
      histories.Update(WithDeposit(*stored));
    } else {
      histories.Insert(WithDeposit(EmptyHistory(vendor_)));
    }
  }

  Record WithDeposit(Record history) const {
    using namespace VendorHistoryRecord;
    const auto add = [&](DoubleField total, double amount) {
      // Rounding after each addition keeps binary fractions from piling up in the stored totals.
      history.Set(total, RoundToCents(history[total] + amount));
    };
    history.Set(LatestDeposit, checkDate_);
    // Must come before the age total is chosen. A first deposit thereby gets its own date as base,
    // and with equal dates AgingPeriod returns 0 as long as the limits are not negative.
    if (IsBlank(history[AgingBase])) history.Set(AgingBase, checkDate_);
    add(ByAge[AgingPeriod(history[AgingBase])], check_ - discount_);
    for (const DoubleField total : DiscountTotals) add(total, discount_);
    for (const DoubleField total : PaymentTotals) add(total, check_);
    return history;
  }

  // 0 is the current one.
  std::size_t AgingPeriod(std::string_view agingBase) const {
    const auto base = Date::FromText(agingBase);
    const auto paid = Date::FromText(checkDate_);
    // A date that cannot be read counts as current, and so does a check dated after the base.
    if (!base || !paid || *base < *paid) return 0;
    const auto& limits = frame_.Common().CompanyNumbers;
    // Starts at the oldest period and steps down while the age is within the next lower limit.
    // With limits of 30, 60 and 90, an age of 45 days passes 90 and 60 but not 30 and gives 1;
    // exactly 30 gives 0, and 100 stays at 3. The result can equal the number of limits, so ByAge
    // needs one entry more than there are limits.
    std::size_t period = limits.size();
    while (period > 0 && *base - *paid <= limits[period - 1]) --period;
    return period;
  }

  void WriteDepositTransactions() const {
    const SlotFile transactions = frame_.File(Slot::Transactions);
    const SlotFile distributions = frame_.File(Slot::Distributions);
    // Looked up once for both branches, since the discount's transaction names the cash account
    // too.
    const std::string cash = ClassAccount(VendorClass::CashAccount);
    if (!IsNegligible(check_)) {
      transactions.Insert(Transaction('P', cash, check_));
      distributions.Insert(Distribution('C', cash, check_));
      // The bank book is optional; when its slot is not open, the deposit is booked without a bank
      // row.
      if (frame_.IsOpen(PrintingSlot::BankBook)) {
        frame_.File(PrintingSlot::BankBook).Insert(BankRow(cash));
      }
    }
    // The discount gets its own pair of rows, distributed to the class's discount account, and
    // never a bank row.
    if (!IsNegligible(discount_)) {
      transactions.Insert(Transaction('T', cash, discount_));
      distributions.Insert(
          Distribution('D', ClassAccount(VendorClass::DiscountAccount), discount_));
    }
  }

  // Falls back on eight zeros when the order's class is not on file, so the rows are still
  // written. The result is a copy and does not depend on the class record that was found.
  std::string ClassAccount(AccountField account) const {
    const Record* vendorClass = frame_.File(Slot::Classes).Find(header_[OrderHeader::ClassKey]);
    return std::string(vendorClass != nullptr ? (*vendorClass)[account] : "00000000");
  }

  // Takes the amount as paid and stores it negated: a check of 500 becomes -500, in the
  // distribution and the bank row as well. The voucher is the check number that those rows also
  // carry.
  Record Transaction(char type, std::string_view account, double paid) const {
    using namespace DepositActivityRecord;
    return Record(RecordLength)
        .Set(Voucher, checkNumber_)
        .Set(ApplyTo, "ONACT")
        .Set(BranchKey, header_[OrderHeader::BranchKey])
        .Set(VendorKey, vendor_)
        .Set(ClassKey, header_[OrderHeader::ClassKey])
        .Set(Type, type)
        .Set(OrderNumber, header_[OrderHeader::OrderNumber])
        .Set(TransactionDate, checkDate_)
        .Set(AgeDate, checkDate_)
        .Set(Account, account)
        .Set(Amount, -paid)
        .Set(SecondAmount, 0);
  }

  Record Distribution(char type, std::string_view account, double paid) const {
    using namespace DepositDistribution;
    return Record(RecordLength)
        .Set(CheckNumber, checkNumber_)
        .Set(BranchKey, header_[OrderHeader::BranchKey])
        .Set(ClassKey, header_[OrderHeader::ClassKey])
        .Set(Type, type)
        .Set(VendorKey, vendor_)
        .Set(CheckDate, checkDate_)
        .Set(Account, account)
        .Set(Amount, -paid);
  }

  // Uses the check amount directly, since a bank row is written only for a check.
  Record BankRow(std::string_view account) const {
    using namespace BankRecord;
    return Record(RecordLength)
        .Set(CheckNumber, checkNumber_)
        .Set(CheckDate, checkDate_)
        .Set(Account, account)
        .Set(VendorName, header_[OrderVendor.Name])
        .Set(Amount, -check_);
  }

  Frame& frame_;
  const Record& header_;
  double check_, discount_;
  // The zero-filled number is a new text and needs its own string. The date and the vendor key are
  // views into the header, which must outlive this object.
  std::string checkNumber_;
  std::string_view checkDate_, vendor_;
};

}  // namespace

void AddVendorFromOrder(Frame& frame, const Record& header) {
  const std::string_view key = header[OrderVendor.Key];
  const SlotFile vendors = frame.File(Slot::Vendors);
  // A vendor already on file stays as it is, even if the order's address or terms differ.
  if (vendors.Find(key) != nullptr) return;
  vendors.Insert(NewVendor(header));
  const SlotFile histories = frame.File(Slot::VendorHistory);
  // A history can exist without its vendor; it is then kept with its totals.
  if (histories.Find(key) == nullptr) histories.Insert(EmptyHistory(key));
}

void BookDeposit(Frame& frame, const Record& header) { Deposit(frame, header).Book(); }

}  // namespace podesk::reports
