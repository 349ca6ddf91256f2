#include "programs.h"

#include "entry/entry_loader.h"
#include "entry/order_entry.h"
#include "menu/menu_program.h"

namespace podesk {

std::span<const Program> AllPrograms() {
  static const Program programs[] = {
      {MenuProgram, menu::RunApplicationMenu},
      {"ORDLOAD", entry::LoadEntryScreens},
      {entry::EntryProgram, entry::RunOrderEntry},
  };
  return programs;
}

}  // namespace podesk
