#pragma once

#include <string_view>

#include "frame/grid_editor.h"

namespace podesk::entry {

// The totals under a grid stand in cells of this width: a label of ten characters and an amount.
inline constexpr int TotalWidth = 23;
inline constexpr int TotalsColumn = 57;

inline void ShowTotal(Frame& frame, int row, int column, std::string_view label, double amount) {
  frame.Display().Write(row, column, TotalText(label, amount), frame.Colours().Reverse);
}

}  // namespace podesk::entry
