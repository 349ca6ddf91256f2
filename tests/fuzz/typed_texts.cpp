#include "fuzz/typed_texts.h"

namespace podesk::test {
namespace {

bool EditsText(Key key) { return TypedCharacter(key) || key == Key::Del || key == Key::Backspace; }

bool IsStep(Key key) { return key == Key::F7 || key == Key::F8; }

// The keys on which a field's own check runs while the cursor stays in it.
bool ChecksField(Key key) {
  return key == Key::Enter || key == Key::F1 || IsStep(key) || TypedCharacter(key);
}

}  // namespace

void TypedTexts::See(const std::optional<SheetView>& before, const Screen& beforeScreen, Key key,
                     const std::optional<SheetView>& after, const Screen& afterScreen, bool tone) {
  if (!before || !before->Cursor) return;
  const FieldSpot spot = before->SpotOf(*before->Cursor);
  if (!stay_ || stay_->Spot != spot) stay_ = Stay{.Spot = spot};
  stay_->Text = before->TextOf(beforeScreen, *before->Cursor);
  if (key == Key::Ins) stay_->Insert = !stay_->Insert;

  const bool stays = after && after->Cursor && after->Layout == before->Layout &&
                     after->SpotOf(*after->Cursor) == spot;
  if (stays) return Stayed(key, after->TextOf(afterScreen, *after->Cursor), tone);
  if (TypedCharacter(key)) {
    stay_->Text = TypedFull(key, before->Offset);
    stay_->Typed = true;
    stay_->Refused = false;
  }
  Left(key, *before, after, afterScreen);
  // A writing key that is refused shows the field whose check refused it.
  if (tone && key == Key::F1 && after && after->Cursor) {
    const auto typed = left_.find(after->SpotOf(*after->Cursor));
    if (typed != left_.end()) typed->second.Refused = true;
  }
}

void TypedTexts::Stayed(Key key, std::string now, bool tone) {
  const bool changed = now != stay_->Text;
  if (changed && (EditsText(key) || IsStep(key))) {
    stay_->Typed = true;
    stay_->Refused = false;
  }
  // A key that is itself refused, such as a character beyond the code page, leaves the text as
  // it was, and so does a step in a field that has no codes to step through.
  const bool checked = key == Key::Enter || key == Key::F1 || changed;
  if (tone && ChecksField(key) && checked && stay_->Typed) stay_->Refused = true;
  stay_->Text = std::move(now);
}

void TypedTexts::Left(Key key, const SheetView& before, const std::optional<SheetView>& after,
                      const Screen& afterScreen) {
  // F3 copies into the field from the row above, then moves on.
  const ScreenField& field = before.Layout->Fields[before.Cursor->Field];
  if (key == Key::F3 && after && after->Layout == before.Layout && after->Page == before.Page &&
      field.HiddenTail == 0) {
    const std::string copied = after->TextOf(afterScreen, *before.Cursor);
    if (copied != stay_->Text) stay_ = Stay{.Spot = stay_->Spot, .Text = copied, .Typed = true};
  }
  if (stay_->Typed) left_[stay_->Spot] = {stay_->Text, stay_->Refused};
  stay_.reset();
}

std::string TypedTexts::TypedFull(Key key, int offset) const {
  LineEditor editor(backspace_);
  std::string text = stay_->Text;
  if (stay_->Insert) editor.Apply(Key::Ins, text);
  for (int moved = 0; moved < offset; ++moved) editor.Apply(Key::CtrlRight, text);
  editor.Apply(key, text);
  return text;
}

std::optional<TypedTexts::Typed> TypedTexts::Last(FieldSpot spot) const {
  if (stay_ && stay_->Spot == spot && stay_->Typed) return Typed{stay_->Text, stay_->Refused};
  const auto typed = left_.find(spot);
  if (typed == left_.end()) return std::nullopt;
  return typed->second;
}

bool TypedTexts::AnyRowHolds(Sheet sheet, int field, std::string_view text) const {
  const auto holds = [&](const FieldSpot& spot, const std::string& typed, bool refused) {
    return spot.Kind == sheet && spot.Field == field && !refused &&
           FitText(typed, Length(text)) == text;
  };
  if (stay_ && stay_->Typed && holds(stay_->Spot, stay_->Text, stay_->Refused)) return true;
  for (const auto& [spot, typed] : left_) {
    if (holds(spot, typed.Text, typed.Refused)) return true;
  }
  return false;
}

}  // namespace podesk::test
