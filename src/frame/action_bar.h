#pragma once

#include <string>
#include <vector>

#include "platform/runtime/palette.h"

namespace podesk {

// An action's value is its letter.
enum class Action : char {
  Add = 'A',
  Change = 'C',
  Delete = 'D',
  Inquire = 'I',
  First = 'F',
  Last = 'L',
  Next = 'N',
  Prior = 'P',
  Output = 'O',
  Select = 'S',
  Unselect = 'U',
};

// The row of actions at the top of a form, of which one is chosen: what F1 will do.
class ActionBar {
 public:
  static constexpr int Row = 3;

  struct Item {
    std::string Text;  // The action's name between two blanks.
    int Column = 0;
  };

  ActionBar() = default;
  // The actions stand side by side from that column on.
  ActionBar(const std::vector<std::string>& names, int column, Action chosen);

  // Adds an action at a place of its own.
  void Add(const std::string& name, int column);

  Action Chosen() const { return static_cast<Action>(items_.at(chosen_).Text[1]); }
  // A letter that names no action changes nothing.
  void SelectActionByLetter(char letter);
  // One action on or back, round the ends.
  void StepAction(int step);

  void ShowActionBar(Screen& screen, const Palette& colours) const;

 private:
  std::vector<Item> items_;
  int chosen_ = 0;
};

}  // namespace podesk
