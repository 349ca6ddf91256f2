#include "programs.h"

#include "menu/menu_program.h"

namespace podesk {

std::span<const Program> AllPrograms() {
  static const Program programs[] = {
      {MenuProgram, menu::RunApplicationMenu},
  };
  return programs;
}

}  // namespace podesk
