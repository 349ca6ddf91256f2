#pragma once

#include "reports/forms/form_columns.h"
#include "reports/forms/form_job.h"

namespace podesk::reports {

// The columns from the control file's layout record, or the standard ones when there is none.
FormColumnLayout ReadReceiverLayout(Frame& frame);

// Prints the order's receiver on as many 55-line forms as it needs. Gives its total: the freight
// and the value of what is to be received.
double PrintReceiver(Frame& frame, FormJob& job, const FormColumnLayout& layout,
                     const Record& header);

}  // namespace podesk::reports
