#include "programs.h"

#include "codes/code_file_program.h"
#include "entry/entry_loader.h"
#include "entry/order_entry.h"
#include "menu/menu_program.h"
#include "selection/order_selection.h"
#include "selection/selection_loader.h"
#include "utilities/bridge_program.h"

namespace podesk {

std::span<const Program> AllPrograms() {
  static const Program programs[] = {
      {MenuProgram, menu::RunApplicationMenu},
      {"ORDLOAD", entry::LoadEntryScreens},
      {entry::EntryProgram, entry::RunOrderEntry},
      {BridgeProgram, utilities::RunReturnBridge},
      {"CODEFILE", codes::RunCodeFileMaintenance},
      {selection::LoaderProgram, selection::RunSelectionLoader},
      {selection::SelectionProgram, selection::RunOrderSelection},
  };
  return programs;
}

}  // namespace podesk
