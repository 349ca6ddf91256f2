/*
 * Paints a form from its field table and moves the cursor between the table's groups. Painting
 * goes in layers: PaintLabels writes each label between two blanks, and ShowKeyMarkers then
 * overwrites those blanks for key fields, so labels painted after the markers would wipe them out.
 * The action bar is optional. UseActionBar has to run before PaintHeading for the bar to appear
 * with the heading, and its key handlers redraw the bar after each step.
 */
#include "frame/form_editor.h"

#include <algorithm>

#include "platform/terminal/glyphs.h"

namespace podesk {
namespace {

constexpr int FormWidth = 79;

}  // namespace

void ShowStatusLines(Frame& frame, std::string_view keyHelp) {
  frame.Display().Fill(MessageRow - 1, 1, FormWidth, Glyph::Horizontal, frame.Colours().Accent);
  frame.ShowMessageLine(keyHelp, MessageMode::KeyHelp);
}

// The prompt is placed as if it took 27 columns, whatever its real length. On an 80-column screen
// a message of 17 characters leaves 80 - 27 - 17 = 36 columns, so 18 blanks go between message and
// prompt.
std::string MessageWithPrompt(std::string_view message, std::string_view prompt) {
  constexpr int PromptRoom = 27;
  const int column = Length(message) + 1;
  const double gap = (Screen::Columns - PromptRoom - Length(message)) / 2.0;
  return Join(message, Blanks(NearestInteger(column + gap) - column), prompt);
}

void ShowMessageAndWait(Frame& frame, std::string_view message, std::string_view prompt,
                        PromptCursor cursor) {
  const std::string line = MessageWithPrompt(message, prompt);
  // Columns count from 1, so the length of the line is also the column of its last character.
  frame.WaitAtMessage(line,
                      cursor == PromptCursor::Hidden ? std::nullopt : std::optional(Length(line)));
}

FormEditor::FormEditor(Frame& frame, const FieldTable& table, Record& buffer)
    : FieldEditor(frame, table, 1), buffer_(buffer) {
  Bind(Key::Down, [this] { GoOn(); });
  Bind(Key::Up, [this] { GoBack(); });
  Bind(Key::Home, [this] { GoToFirstField(); });
  Bind(Key::End, [this] { GoToLastField(); });
  Bind(Key::PgDn, [this] { GoToGroup(+1); });
  Bind(Key::PgUp, [this] { GoToGroup(-1); });
}

void FormEditor::HighlightCurrent() {
  // Walks back to the field that owns the label, for instance from the year of a date to its
  // month. The table's first field must therefore not be a continuation, or the walk would leave
  // the table.
  int labelled = CurrentField();
  while (Table()[labelled].Continues) --labelled;
  const ScreenField& field = Table()[labelled];
  // Written without the blanks around it, so the key markers on both sides stay.
  Owner().Display().Write(field.Row, field.LabelColumn, field.Label, CurrentLabelColours(field));
  FieldEditor::HighlightCurrent();
}

void FormEditor::UseActionBar(ActionBar& bar) {
  actionBar_ = &bar;
  Bind({Key::F9, Key::F10}, [this] {
    actionBar_->StepAction(LastKey() == Key::F9 ? -1 : +1);
    ShowActionBar();
  });
  // Runs on until AltKey has no key for the character. The handler takes its letter by value,
  // because the loop variable is gone when the key is pressed.
  for (char letter = 'A'; AltKey(letter) != Key::HotKey; ++letter) {
    Bind(AltKey(letter), [this, letter] {
      actionBar_->SelectActionByLetter(letter);
      ShowActionBar();
    });
  }
}

void FormEditor::PaintHeading(std::string_view title) {
  Screen& screen = Owner().Display();
  screen.Clear(Owner().Colours().Normal);
  WindowService(Owner().Services(), 1, 1, FormWidth, 4);
  screen.Write(2, CentreOffset(Screen::Columns, title), title, Owner().Colours().Reverse);
  ShowActionBar();
}

void FormEditor::PaintGroupBoxes() {
  for (const auto& [firstField, lastField] : Table().Groups) {
    const ScreenField& first = Table()[firstField];
    // The width comes from the first label alone, so no other label of the group may be longer.
    // Labels on rows 6 to 9 get a box of 6 rows, from 5 to 10.
    WindowService(Owner().Services(), first.Row - 1, first.LabelColumn - 2, Length(first.Label) + 4,
                  Table()[lastField].Row - first.Row + 3);
  }
}

void FormEditor::PaintLabels() {
  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  for (const ScreenField& field : Table().Fields) {
    if (!field.Continues) {
      screen.Write(field.Row, field.LabelColumn - 1, Join(' ', field.Label, ' '), colours.Reverse);
    }
    // The slashes leave two columns each for month and day: a date at column 20 has them at 22 and
    // 25.
    if (field.Type == FieldType::DateMonth) {
      screen.Write(field.Row, field.Column + 2, '/', colours.Accent);
      screen.Write(field.Row, field.Column + 5, '/', colours.Accent);
    }
  }
  // No key field matches -1, so every marker starts out plain.
  ShowKeyMarkers(-1);
}

void FormEditor::ShowKeyMarkers(int keyNumber) {
  const Palette& colours = Owner().Colours();
  // Rewrites the markers of all key fields, which also turns the previously highlighted ones plain
  // again.
  for (const ScreenField& field : Table().Fields) {
    if (field.KeyNumber < 0) continue;
    const ColourPair pair = field.KeyNumber == keyNumber ? colours.ReverseAccent : colours.Reverse;
    Screen& screen = Owner().Display();
    screen.Write(field.Row, field.LabelColumn - 1, Glyph::PointRight, pair);
    screen.Write(field.Row, field.LabelColumn + Length(field.Label), Glyph::PointLeft, pair);
  }
}

std::optional<int> FormEditor::FirstFilledField() {
  for (int field = Table().FirstField; field <= Table().LastField(); ++field) {
    if (!IsBlank(Text(field))) return field;
  }
  return std::nullopt;
}

void FormEditor::ShowActionBar() {
  if (actionBar_ != nullptr) actionBar_->ShowActionBar(Owner().Display(), Owner().Colours());
}

void FormEditor::GoToGroup(int step) {
  const std::vector<FieldGroup>& groups = Table().Groups;
  if (groups.empty()) return;
  // Finds the last group that starts at or before the current field, which needs the groups in
  // ascending order. The result is -1 when the field lies ahead of them all.
  const auto current =
      std::ranges::upper_bound(groups, CurrentField(), {}, &FieldGroup::First) - groups.begin() - 1;
  // Adding twice the size keeps the dividend from going negative even for -1 with a step of -1.
  // With groups starting at fields 2, 5 and 9, PgDn from field 6 gives (1 + 1 + 6) % 3 = 2, field
  // 9, and from there 0, field 2.
  GoTo(groups[(current + step + 2 * std::ssize(groups)) % std::ssize(groups)].First);
}

}  // namespace podesk
