#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/screen_map.h"
#include "platform/runtime/line_editor.h"

namespace podesk::test {

// What the walk typed into the fields of a program's sheets, as the buyer owns it: the text that
// stood in a field when the cursor left it after typing there. A text that the field's own check
// refused with the tone, on Enter, on being typed full, on a step with F7 or F8, or at the writing
// key, is the buyer's no more, until it is typed over.
class TypedTexts {
 public:
  struct Typed {
    std::string Text;
    bool Refused = false;
  };

  explicit TypedTexts(BackspaceStyle backspace = BackspaceStyle::ClosesGap)
      : backspace_(backspace) {}

  // One key, with the screen before it and after it and whether it sounded the tone.
  void See(const std::optional<SheetView>& before, const Screen& beforeScreen, Key key,
           const std::optional<SheetView>& after, const Screen& afterScreen, bool tone);

  // What was last typed into the field, also while the cursor is still in it.
  std::optional<Typed> Last(FieldSpot spot) const;
  // Whether the text, cut or padded to its field, was typed into that field on any row and not
  // refused.
  bool AnyRowHolds(Sheet sheet, int field, std::string_view text) const;

 private:
  struct Stay {
    FieldSpot Spot;
    std::string Text;
    bool Typed = false;
    bool Refused = false;
    bool Insert = false;
  };

  void Stayed(Key key, std::string now, bool tone);
  void Left(Key key, const SheetView& before, const std::optional<SheetView>& after,
            const Screen& afterScreen);
  // The text that a character typed into the field's last position left there.
  std::string TypedFull(Key key, int offset) const;

  BackspaceStyle backspace_;
  std::optional<Stay> stay_;
  std::map<FieldSpot, Typed> left_;
};

}  // namespace podesk::test
