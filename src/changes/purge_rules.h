#pragma once

#include "common/dates.h"
#include "records/record.h"

namespace podesk::changes {

struct PurgeDates {
  Date Through;       // Orders dated later are kept, whatever their status.
  Date Cancellation;  // Open orders that were to be cancelled by this day have lapsed.
};

enum class PurgeKind { Keep, FullyShipped, Cancelled };

struct PurgeVerdict {
  PurgeKind Kind = PurgeKind::Keep;
  bool ReverseOnOrder = false;  // What remains of the lines comes off the quantities on order.
};

PurgeVerdict JudgeOrder(const Record& header, const PurgeDates& dates);

}  // namespace podesk::changes
