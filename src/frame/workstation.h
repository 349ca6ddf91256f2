#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/frame.h"

namespace podesk {

// The name under which the suite's master menu is asked for. Here that is the user's shell.
inline constexpr std::string_view MasterMenuProgram = "UTDESK";

// Runs programs one after another, each named by the one before or by its run request, and keeps
// what survives between them.
class Workstation {
 public:
  Workstation(Runtime& runtime, std::span<const Program> programs)
      : runtime_(runtime), programs_(programs) {}

  // Runs until the user leaves the menu. Gives the reason if it had to stop, else an empty text.
  std::string Run(std::string_view firstProgram = MenuProgram);

 private:
  std::string StartProgram(std::string_view name);
  std::string CarryOutRunRequest();
  void ShowNotInstalled(std::string_view name);

  Runtime& runtime_;
  std::span<const Program> programs_;
  CommonBlock common_;
  std::string failure_;
};

}  // namespace podesk
