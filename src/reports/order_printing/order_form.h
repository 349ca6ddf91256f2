#pragma once

#include "reports/forms/form_columns.h"
#include "reports/forms/form_job.h"
#include "reports/order_printing/printed_order.h"

namespace podesk::reports {

// Prints the purchase order on as many 66-line forms as it needs. The code descriptions and, with
// inventory, the locations must be open in their slots.
PrintedOrder PrintOrderForm(Frame& frame, FormJob& job, const FormColumnLayout& layout,
                            const Record& header);

}  // namespace podesk::reports
