#pragma once

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

namespace podesk {

// A pop-up list with a bar. The arrow and paging keys move the bar, a character jumps to the next
// item that begins with it, and Alt with a letter or digit starts a search.
struct PickListWindow {
  std::string Title;
  std::vector<std::string> Items;  // At least one.
  int Row = 0;                     // 0 centres the window in that direction.
  int Column = 0;
  int MaxLines = 10;
  bool RestoresScreen = false;  // Otherwise the list stays on the screen after the choice.
  bool InWindowColours = false;
  std::string Initial;  // The item to start on.
  std::vector<Key> ExitKeys;
};

// Where a list was left.
struct PickListPlace {
  int Current = 1;
  int Top = 0;  // How many items are scrolled off above the window.
};

// Gives the chosen item from 1, 0 for Esc, or -(100 + k) for the k-th exit key. The list opens at
// `place`, which is updated when a choice is made.
int PickList(Runtime& runtime, const PickListWindow& window, PickListPlace& place);
int PickList(Runtime& runtime, const PickListWindow& window);

// Draws the list as it was left, as the backdrop of another one.
void PickListAtSavedPlace(Runtime& runtime, PickListWindow window, int row, int column,
                          PickListPlace place);

}  // namespace podesk
