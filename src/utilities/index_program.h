#pragma once

#include "frame/frame.h"

namespace podesk::utilities {

// SEQBUILD: builds the sort index of a report sequence that is no key of its file, and hands over
// to the report program.
void RunIndexGeneration(Frame& frame);

}  // namespace podesk::utilities
