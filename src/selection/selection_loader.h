#pragma once

#include "frame/frame.h"

namespace podesk::selection {

inline constexpr std::string_view LoaderProgram = "PICKLOAD";

// Opens the files of selection for receipt, lays out its four screens and hands both on to the
// selection program.
void RunSelectionLoader(Frame& frame);

}  // namespace podesk::selection
