/*
 * Lays out a row of actions and keeps the index of the chosen one, which letters and steps move
 * and ShowActionBar paints in the accent colour.
 */
#include "frame/action_bar.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace podesk {

ActionBar::ActionBar(const std::vector<std::string>& names, int column, Action chosen) {
  for (const std::string& name : names) {
    Add(name, column);
    column += Length(items_.back().Text);
  }
  SelectActionByLetter(static_cast<char>(chosen));
}

void ActionBar::Add(const std::string& name, int column) {
  // The leading blank puts the action's letter at Text[1], where Chosen and SelectActionByLetter
  // read it.
  items_.push_back({Join(' ', name, ' '), column});
}

void ActionBar::SelectActionByLetter(char letter) {
  const auto item =
      std::ranges::find(items_, letter, [](const Item& each) { return each.Text[1]; });
  if (item != items_.end()) chosen_ = static_cast<int>(item - items_.begin());
}

void ActionBar::StepAction(int step) {
  const int count = static_cast<int>(items_.size());
  // Adding count keeps a step back from going negative: of three, 0 and -1 give 2. There must be
  // at least one action.
  chosen_ = (chosen_ + count + step) % count;
}

void ActionBar::ShowActionBar(Screen& screen, const Palette& colours) const {
  for (int i = 0; i < std::ssize(items_); ++i) {
    screen.Write(Row, items_[i].Column, items_[i].Text,
                 i == chosen_ ? colours.Accent : colours.Reverse);
  }
}

}  // namespace podesk
