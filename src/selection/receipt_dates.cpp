/*
 * Works out the due date that an order's terms give an invoice.
 */
#include "selection/receipt_dates.h"

namespace podesk::selection {
namespace {

constexpr int UsualNetDays = 30;

// With 5 closing days, 27 April has 3 days left, so the count runs to 31 May and gives 34.
int DaysToMonthEnd(Date date, int closingDays) {
  const bool tooLate = date.LastOfMonth() - date <= closingDays;
  return (tooLate ? date.FirstOfNextMonth() : date).LastOfMonth() - date;
}

}  // namespace

Date DefaultDueDate(Date invoice, const OrderTerms& terms) {
  const int days = terms.NetDays < 0 ? DaysToMonthEnd(invoice, -terms.NetDays) : terms.NetDays;
  return invoice.PlusDays(days == 0 ? UsualNetDays : days);
}

}  // namespace podesk::selection
