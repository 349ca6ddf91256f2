#pragma once

#include <string>

#include "frame/action_bar.h"
#include "frame/job_cost.h"

namespace podesk {

struct SelectionScreenTexts {
  std::string ScreenTitle;
  std::string HelpLine;
};

// A screen of rows whose columns are fixed.
struct SelectionGrid {
  FieldTable Fields;
  std::string ScreenHeading;
};

// What the selection loader hands to the selection program, along with the files that it opened.
struct SelectionCommon {
  SelectionScreenTexts HeaderTexts, LineTexts, JobCostTexts, SerialTexts;

  ActionBar Actions;
  FieldTable HeaderFields;

  SelectionGrid Lines;
  int UnitCostField = 0;
  int LineEntryField = 0;  // The fields of a line before this one are only shown.

  SelectionGrid Serials;

  JobCostSetUp JobCosting;
  JobCostScreen JobCost;
};

}  // namespace podesk
