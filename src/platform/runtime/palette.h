#pragma once

#include "platform/runtime/shared_area.h"
#include "platform/terminal/screen.h"

namespace podesk {

// Every colour pair that the programs draw with, made from the colours in the shared program area.
struct Palette {
  explicit Palette(const SharedProgramArea& area);

  ColourPair Normal, Reverse, Accent, SecondAccent, ReverseAccent, Field;

  // For pop-up windows and lists.
  ColourPair Window, List, Text, Highlight, Marker, Search, Shadow;
};

}  // namespace podesk
