#pragma once

#include "reports/forms/form_columns.h"

namespace podesk::reports {

// The columns of the purchase-order form, from the company's text file POCONFIG: a column and a
// mode flag for each field, separated by commas or line ends. Without that file they are the
// standard ones, and so they are, after a message, when it cannot be understood.
FormColumnLayout ReadFormConfig(Frame& frame);

}  // namespace podesk::reports
