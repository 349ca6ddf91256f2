#pragma once

#include "frame/frame.h"

namespace podesk::menu {

enum class StartupResult {
  Ready,
  NoCompanyData,
  ConversionRequired,
};

// Prepares what every working program takes for granted: the common block, the shared file slots,
// the work directory and the hot keys. How much is done follows from Shared::MenuStartState, so
// that coming back from a program costs nothing.
StartupResult RunMenuStartupChecks(Frame& frame);

void CloseOrderFiles(Frame& frame);

}  // namespace podesk::menu
