/*
 * Maps Alt-1 to Alt-4 to screens; any other key, or Alt-4 without the job cost interface, gives
 * nothing.
 */
#include "selection/selection_screen.h"

namespace podesk::selection {

std::optional<ScreenNo> ScreenOfKey(Key key, const SystemCommon& company) {
  if (key == Key::Alt1) return ScreenNo::Header;
  if (key == Key::Alt2) return ScreenNo::Lines;
  if (key == Key::Alt3) return ScreenNo::Serials;
  if (key == Key::Alt4 && company.JobCostInterface) return ScreenNo::JobCost;
  return std::nullopt;
}

}  // namespace podesk::selection
