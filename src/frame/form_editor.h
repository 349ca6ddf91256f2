#pragma once

#include <string_view>

#include "frame/action_bar.h"
#include "frame/field_editor.h"

namespace podesk {

// The messages of the actions that every form shares.
inline constexpr std::string_view NoKeyText = "NO KEY GIVEN";
inline constexpr std::string_view NotFoundText = "RECORD NOT FOUND";
inline std::string EndOfKeyText(std::string_view label) {
  return Join("   END OF KEY - '", label, "'");
}
inline std::string StartOfKeyText(std::string_view label) {
  return Join("   START OF KEY - '", label, "'");
}

// Row 24, a rule, and row 25, the key help.
void ShowStatusLines(Frame& frame, std::string_view keyHelp);

// The message with `prompt` centred in the rest of the line.
std::string MessageWithPrompt(std::string_view message, std::string_view prompt);

enum class PromptCursor { Hidden, OnLastCharacter };

// Shows that line until the user presses Enter.
void ShowMessageAndWait(Frame& frame, std::string_view message,
                        std::string_view prompt = "Press <ENTER> to continue",
                        PromptCursor cursor = PromptCursor::Hidden);

// A screen of labelled fields over one buffer.
//
// To the keys of FieldEditor it adds: Down as Right and Up as Left, Home and End, PgUp and PgDn
// from group to group, and with an action bar F9, F10 and Alt with an action's letter.
class FormEditor : public FieldEditor {
 protected:
  // The table and the buffer must outlive the editor.
  FormEditor(Frame& frame, const FieldTable& table, Record& buffer);

  Record& Buffer(int /*row*/) override { return buffer_; }
  void HighlightCurrent() override;

  // The colours of the current field's label.
  virtual ColourPair CurrentLabelColours(const ScreenField& /*field*/) {
    return Owner().Colours().Accent;
  }

  // The bar must outlive the editor.
  void UseActionBar(ActionBar& bar);

  // Clears the screen to a box over rows 1 to 4 with the title, and the action bar if there is one.
  void PaintHeading(std::string_view title);
  // A box around the labels of each group.
  void PaintGroupBoxes();
  // Every label between blanks, or a key field's between markers, and the slashes of dates.
  void PaintLabels();
  // Brings out the markers of the fields that carry this key, and no others.
  void ShowKeyMarkers(int keyNumber);

  // As PgDn (+1) and PgUp (-1) do.
  void GoToGroup(int step);

  // The first field that is not blank, by which an inquiry goes.
  std::optional<int> FirstFilledField();

 private:
  void ShowActionBar();

  Record& buffer_;
  ActionBar* actionBar_ = nullptr;
};

}  // namespace podesk
