#pragma once

// The dates that an order's terms give an invoice.

#include "common/dates.h"

namespace podesk::selection {

// All 0 for an order whose terms are not on file.
struct OrderTerms {
  int DiscountDays = 0;
  int NetDays = 0;
};

// After the net days, or after 30 when the terms have none. With net days of -k it is the end of
// the invoice's month, or of the next one when at most k days of that month are left.
Date DefaultDueDate(Date invoice, const OrderTerms& terms);

inline Date DefaultDiscountDate(Date invoice, const OrderTerms& terms) {
  return invoice.PlusDays(terms.DiscountDays);
}

}  // namespace podesk::selection
