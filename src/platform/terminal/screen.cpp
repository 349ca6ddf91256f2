/*
 * Holds the screen's cells in memory; apart from Clear, the drawing methods here all end in the
 * one-character Write, which drops cells outside the screen, so callers may pass places partly off
 * it.
 */
#include "platform/terminal/screen.h"

namespace podesk {

void Screen::Clear(ColourPair colours) {
  for (auto& row : cells_) row.fill({' ', colours});
  HideCursor();
}

// Text that starts left of the screen loses its front: "Hello" at column -1 shows "llo" from
// column 1.
void Screen::Write(int row, int column, std::string_view text, ColourPair colours) {
  for (const char character : text) Write(row, column++, character, colours);
}

void Screen::Write(int row, int column, char character, ColourPair colours) {
  if (Contains(row, column)) cells_[row - 1][column - 1] = {character, colours};
}

void Screen::Fill(int row, int column, int count, char character, ColourPair colours) {
  for (int i = 0; i < count; ++i) Write(row, column + i, character, colours);
}

void Screen::Blank(int row, int column, int count, ColourPair colours) {
  Fill(row, column, count, ' ', colours);
}

void Screen::PaintCells(int row, int column, int count, ColourPair colours) {
  // Off the screen, At gives a blank cell, which Write then drops.
  for (int i = 0; i < count; ++i) Write(row, column + i, At(row, column + i).Character, colours);
}

Cell Screen::At(int row, int column) const {
  return Contains(row, column) ? cells_[row - 1][column - 1] : Cell{};
}

// Has 80 characters for any row; one off the screen reads as blanks.
std::string Screen::Line(int row) const {
  std::string line;
  for (int column = 1; column <= Columns; ++column) line += At(row, column).Character;
  return line;
}

bool Screen::Contains(int row, int column) {
  return row >= 1 && row <= Rows && column >= 1 && column <= Columns;
}

}  // namespace podesk
