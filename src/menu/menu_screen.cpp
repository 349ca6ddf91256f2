/*
 * Draws the menu as a pile of boxes, with the current group in front and the groups above it
 * behind, each further up and to the left as far as the screen allows. DrawMenuScreen clears the
 * screen first and writes the boxes from the back to the front, then the company line. Box works
 * out the place of a group's items from its arguments alone, and both the drawing and
 * HighlightItem use it, so the two agree as long as they get the same group and item.
 */
#include "menu/menu_screen.h"

#include <algorithm>

#include "platform/runtime/prompts.h"
#include "platform/terminal/glyphs.h"

namespace podesk::menu {
namespace {

// The inner width is the text and one column on each side, where HighlightItem puts its pointers.
constexpr int TextWidth = 29, InnerWidth = 31, ShadowWidth = 30;
constexpr int FirstItemRow = 9, LastItemRow = 23;
constexpr int FrontLeft = 24;
constexpr int RowsPerDepth = 2, ColumnsPerDepth = 12;

// Where a group's items stand, `depth` boxes behind the front one, with `item` among them.
struct Box {
  // With FirstRow 12 and five items, the box has its top at 12 and its left at 24 in front, 10 and
  // 12 one step back, and 9 and 1 two steps back, where both limits take hold. Of 20 items only 15
  // fit, so item 18 gives ScrolledOff 3 and items 4 to 18 are seen. Limiting Rows to 15 also keeps
  // the upper bound of the clamp from falling below the lower one.
  Box(const MenuGroup& group, int item, int depth)
      : Rows(std::min(group.ItemCount(), LastItemRow - FirstItemRow + 1)),
        Top(std::clamp(group.FirstRow - RowsPerDepth * depth, FirstItemRow,
                       LastItemRow - Rows + 1)),
        Left(std::max(FrontLeft - ColumnsPerDepth * depth, 1)),
        ScrolledOff(std::max(item - Rows, 0)) {}

  // Top and ScrolledOff are worked out from Rows, and members are set in this order, so Rows must
  // stay first.
  int Rows, Top, Left, ScrolledOff;
};

std::string RuleLine(char left, char right) {
  return Join(left, std::string(InnerWidth, Glyph::DoubleHorizontal), right);
}

std::string TextLine(std::string_view text) {
  const std::string inner =
      FitText(Join(' ', Blanks(CentreOffset(TextWidth, text)), text), InnerWidth);
  return Join(Glyph::DoubleVertical, inner, Glyph::DoubleVertical);
}

void DrawBox(Runtime& runtime, const MenuGroup& group, Box box) {
  Screen& screen = runtime.Display();
  const ColourPair colours = runtime.Colours().Reverse;
  // The top border, the title and a rule stand above the items. For a Top of 9 they take rows 6, 7
  // and 8, and addLine steps to the next row before it writes.
  int row = box.Top - 3;
  screen.Write(row, box.Left + 1, RuleLine(Glyph::DoubleTopLeft, Glyph::DoubleTopRight), colours);
  const auto addLine = [&](std::string_view line) {
    screen.Write(++row, box.Left, Join(Glyph::Block, line), colours);
  };
  addLine(TextLine(group.Title));
  addLine(RuleLine(Glyph::DoubleTeeRight, Glyph::DoubleTeeLeft));
  for (int i = 0; i < box.Rows; ++i) addLine(TextLine(group.Items[box.ScrolledOff + i].Text));
  addLine(RuleLine(Glyph::DoubleBottomLeft, Glyph::DoubleBottomRight));
  // The lowest box ends with its border in row 24, so its shadow would fall in row 25. It is left
  // out where it would reach the message line.
  if (++row < MessageRow) screen.Fill(row, box.Left, ShadowWidth, Glyph::Block, colours);
}

void DrawBoxes(Runtime& runtime, const Menu& menu, MenuPosition position, int depth) {
  const MenuGroup& group = menu.Group(position.Group);
  // The parents are drawn first, so that nearer boxes cover them. The recursion ends because
  // following parents always ends at a group without one.
  if (group.Parent) DrawBoxes(runtime, menu, menu.Settle(*group.Parent), depth + 1);
  // The position says item 1 even in an empty group, which would count as one row scrolled off,
  // hence the 0.
  DrawBox(runtime, group, Box(group, group.Items.empty() ? 0 : position.Item, depth));
}

void ShowCompanyLine(Runtime& runtime) {
  const Settings& settings = runtime.Installation();
  const std::string rule = Join(' ', std::string(5, Glyph::Horizontal), ' ');
  // A long company name loses its end here, so that the line is never wider than the screen it is
  // centred on.
  const std::string line =
      Join(rule, "PROCESSING COMPANY: ", settings.CompanyCode, " - ", settings.CompanyName, rule)
          .substr(0, Screen::Columns);
  runtime.Display().Write(MessageRow, CentreOffset(Screen::Columns, line) + 1, line,
                          runtime.Colours().Reverse);
}

}  // namespace

void DrawMenuScreen(Runtime& runtime, const Menu& menu, MenuPosition position,
                    std::string_view versionText) {
  runtime.Display().Clear(runtime.Colours().Normal);
  runtime.Display().HideCursor();
  ShowTitleLine(runtime, menu.Title);
  ShowVersionText(runtime, versionText);
  DrawBoxes(runtime, menu, position, 0);
  ShowCompanyLine(runtime);
}

void HighlightItem(Runtime& runtime, const MenuGroup& group, int item) {
  if (group.Items.empty()) return;
  const Box box(group, item, 0);
  // For item 18 of 20, with Top 9 and three items scrolled off, this is 9 + 18 - 1 - 3 = 23, the
  // last item row.
  const int row = box.Top + item - 1 - box.ScrolledOff, column = box.Left + 2;
  Screen& screen = runtime.Display();
  const Palette& colours = runtime.Colours();
  screen.Write(row, column, Glyph::PointRight, colours.SecondAccent);
  screen.Write(row, column + 1, CentreInWidth(group.Items[item - 1].Text, TextWidth),
               colours.Accent);
  screen.Write(row, column + 1 + TextWidth, Glyph::PointLeft, colours.SecondAccent);
}

void ShowVersionText(Runtime& runtime, std::string_view versionText) {
  runtime.Display().Write(3, 5, versionText, runtime.Colours().Normal);
}

}  // namespace podesk::menu
