#include "programs.h"

#include "codes/code_file_program.h"
#include "menu/menu_program.h"
#include "utilities/bridge_program.h"

namespace podesk {

std::span<const Program> AllPrograms() {
  static const Program programs[] = {
      {MenuProgram, menu::RunApplicationMenu},
      {BridgeProgram, utilities::RunReturnBridge},
      {"CODEFILE", codes::RunCodeFileMaintenance},
  };
  return programs;
}

}  // namespace podesk
