#include "programs.h"

#include "menu/menu_program.h"
#include "reports/setup/setup_program.h"
#include "utilities/index_program.h"

namespace podesk {

std::span<const Program> AllPrograms() {
  static const Program programs[] = {
      {MenuProgram, menu::RunApplicationMenu},
      {"RPTSETUP", reports::RunReportSetup},
      {SortIndexProgram, utilities::RunIndexGeneration},
  };
  return programs;
}

}  // namespace podesk
