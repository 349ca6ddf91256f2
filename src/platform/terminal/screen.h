#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace podesk {

// Colour numbers: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey; adding 8
// makes a foreground bright.
struct ColourPair {
  std::uint8_t Foreground = 7;
  std::uint8_t Background = 0;

  constexpr ColourPair Inverted() const { return {Background, Foreground}; }
  bool operator==(const ColourPair&) const = default;
};

struct Cell {
  char Character = ' ';
  ColourPair Colours;

  bool operator==(const Cell&) const = default;
};

struct ScreenPlace {
  int Row = 1;
  int Column = 1;

  bool operator==(const ScreenPlace&) const = default;
};

// The text screen in memory. Rows and columns count from 1, and whatever falls outside is left
// out. A screen is a value: to save it, copy it.
class Screen {
 public:
  static constexpr int Rows = 25;
  static constexpr int Columns = 80;

  void Clear(ColourPair colours);
  void Write(int row, int column, std::string_view text, ColourPair colours);
  void Write(int row, int column, char character, ColourPair colours);
  void Fill(int row, int column, int count, char character, ColourPair colours);
  void Blank(int row, int column, int count, ColourPair colours);

  // Changes the colours of cells and keeps their characters.
  void PaintCells(int row, int column, int count, ColourPair colours);

  Cell At(int row, int column) const;
  ColourPair GetCellColours(int row, int column) const { return At(row, column).Colours; }
  std::string Line(int row) const;

  void ShowCursor(int row, int column) { cursor_ = ScreenPlace{row, column}; }
  void HideCursor() { cursor_.reset(); }
  std::optional<ScreenPlace> Cursor() const { return cursor_; }

 private:
  static bool Contains(int row, int column);

  std::array<std::array<Cell, Columns>, Rows> cells_{};
  std::optional<ScreenPlace> cursor_;
};

// Puts the screen back as it was when this object was made.
class SavedScreen {
 public:
  explicit SavedScreen(Screen& screen) : screen_(screen), saved_(screen) {}
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  ~SavedScreen() { RestoreScreen(); }

  void RestoreScreen() { screen_ = saved_; }

 private:
  Screen& screen_;
  Screen saved_;
};

}  // namespace podesk
