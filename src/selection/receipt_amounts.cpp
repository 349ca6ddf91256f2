/*
 * Adds up the line and job-cost rows and decides whether the two agree in the way the company has
 * chosen. Amounts are rounded row by row before they are summed, so a total equals the sum of the
 * rounded amounts.
 */
#include "selection/receipt_amounts.h"

#include <algorithm>

#include "common/numbers.h"
#include "records/selection_rows.h"

namespace podesk::selection {
namespace {

constexpr char BalanceLines = 'L', BalanceWorkInProgress = 'W';

template <typename Amount>
double Sum(std::span<const Record> rows, Amount amountOf) {
  double sum = 0;
  for (const Record& row : rows) sum += amountOf(row);
  return sum;
}

// A unit cost of 1.255 and a quantity of 3 make 3.765, which is rounded to cents before it joins
// the sum.
double ComputeRowAmount(const Record& row) {
  return RoundToCents(row[ReceiptLineRow::UnitCost] * row[ReceiptLineRow::QuantityToReceive]);
}

double ComputeJobCostAmount(const Record& row) {
  return RoundToCents(row[ReceiptJobCostRow::AmountToReceive]);
}

// A row with no unit cost and a quantity of 12.5 counts as 12.50.
double BalancedAmount(const Record& row) {
  return IsSignificant(row[ReceiptLineRow::UnitCost])
             ? ComputeRowAmount(row)
             : RoundToCents(row[ReceiptLineRow::QuantityToReceive]);
}

// Counts a row once if its account is among those given, even if the account is listed twice.
double WorkInProgress(std::span<const Record> lineRows, const std::vector<std::string>& accounts) {
  return Sum(lineRows, [&](const Record& row) {
    return std::ranges::count(accounts, row[ReceiptLineRow::Account]) > 0 ? BalancedAmount(row) : 0;
  });
}

}  // namespace

double LineSubtotal(std::span<const Record> lineRows) { return Sum(lineRows, ComputeRowAmount); }

double JobCostTotal(std::span<const Record> jobCostRows) {
  return Sum(jobCostRows, ComputeJobCostAmount);
}

std::optional<std::string_view> CheckJobCostBalance(std::span<const Record> lineRows,
                                                    double jobCostTotal,
                                                    const SystemCommon& company) {
  // In this mode an order without job cost passes unchecked.
  if (company.JobCostBalanceMode == BalanceLines && IsSignificant(jobCostTotal) &&
      IsSignificant(jobCostTotal - Sum(lineRows, BalancedAmount))) {
    return "LINE ITEMS DO NOT BALANCE TO JOB COST!";
  }
  // Here a job-cost total of zero is still compared, so lines on these accounts with nothing
  // distributed do not balance. Any other mode checks nothing.
  if (company.JobCostBalanceMode == BalanceWorkInProgress &&
      IsSignificant(jobCostTotal - WorkInProgress(lineRows, company.WipAccounts))) {
    return "W.I.P. DOES NOT BALANCE TO JOB COST!";
  }
  return std::nullopt;
}

}  // namespace podesk::selection
