#pragma once

#include <string_view>

namespace podesk {

// While this object lives, a signal that ends the process first puts the terminal's modes back as
// they were when it was made.
class TerminalRescue {
 public:
  TerminalRescue();
  TerminalRescue(const TerminalRescue&) = delete;
  TerminalRescue& operator=(const TerminalRescue&) = delete;
  ~TerminalRescue();

  // What to send to the terminal as well, to leave the full screen.
  static void SetFarewell(std::string_view controlText);
};

}  // namespace podesk
