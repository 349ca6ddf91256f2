#pragma once

// What the four screens of selection have in common.

#include <concepts>
#include <optional>
#include <string_view>

#include "frame/grid_editor.h"
#include "selection/receipt.h"
#include "selection/selection_layout.h"

namespace podesk::selection {

// The screen that a key asks for, if the company has it.
std::optional<ScreenNo> ScreenOfKey(Key key, const SystemCommon& company);

inline constexpr std::string_view OrderTotalLabel = "FULL ORDER TOTAL:      ";

// Adds to a kind of editor the keys that work on every screen of selection: those that leave for
// another screen, and Alt with an action's letter.
template <typename Editor>
class SelectionScreen : public Editor {
 protected:
  template <typename... Arguments>
  SelectionScreen(ScreenNo number, ActionBar& actions, Frame& frame, Arguments&&... arguments)
      : Editor(frame, std::forward<Arguments>(arguments)...) {
    this->Ignore({Key::F3, Key::F4});
    // From the header Esc leaves the program; from any other screen it goes back, as Alt-1 does.
    this->Bind(Key::Esc, [this] { this->Finish(); });
    this->Bind({Key::Alt1, Key::Alt2, Key::Alt3, Key::Alt4}, [this, number] {
      const auto wanted = ScreenOfKey(this->LastKey(), this->Owner().Common());
      if (wanted && wanted != number) this->Finish();
    });
    for (const char letter : std::string_view("SUIFLNP")) {
      this->Bind(AltKey(letter), [&actions, letter] { actions.SelectActionByLetter(letter); });
    }
    if constexpr (std::derived_from<Editor, GridEditor>) BindPagingKeys();
  }

  void ZoomSelectionField(ScreenNo number) { this->ZoomCurrentField(static_cast<int>(number)); }

 private:
  // Here Home turns to page 1 from anywhere in the first row, and on page 1 PgUp moves nothing.
  void BindPagingKeys() {
    this->Bind(Key::Home,
               [this] { this->CurrentRow() == 1 ? this->GoToPage(1) : this->GoToFirstField(); });
    this->Bind(Key::PgUp, [this] {
      if (const int page = this->Rows().PageNumber(); page > 1) this->GoToPage(page - 1);
    });
  }
};

}  // namespace podesk::selection
