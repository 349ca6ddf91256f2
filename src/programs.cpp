#include "programs.h"

#include "changes/change_entry.h"
#include "changes/change_posting.h"
#include "changes/order_purge.h"
#include "menu/menu_program.h"

namespace podesk {

std::span<const Program> AllPrograms() {
  static const Program programs[] = {
      {MenuProgram, menu::RunApplicationMenu},
      {"ITEMCHG", changes::RunLineItemChanges},
      {"CHGPOST", changes::RunChangePosting},
      {"ORDCLEAN", changes::RunOrderPurge},
  };
  return programs;
}

}  // namespace podesk
