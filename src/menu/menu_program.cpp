#include "menu/menu_program.h"

#include "menu/startup.h"

namespace podesk::menu {

void RunApplicationMenu(Frame& frame) {
  if (RunMenuStartupChecks(frame) != StartupResult::Ready) return;
  frame.OpenStatusWindow();
  const auto command = EditField(frame.Services(), {.Text = "Program and code: ", .Length = 20});
  if (!command) return;
  const auto words = Split(*command, ' ');
  frame.Services().Area().Write(Shared::ItemParameter, NearestInteger(NumberValue(words.back())));
  frame.TransferTo(words.front());
}

}  // namespace podesk::menu
