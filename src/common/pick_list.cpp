#include "common/pick_list.h"

#include <algorithm>
#include <optional>

#include "common/windows.h"
#include "platform/runtime/text.h"
#include "platform/terminal/glyphs.h"

namespace podesk {
namespace {

class BarList {
 public:
  BarList(Runtime& runtime, const PickListWindow& window, PickListPlace place)
      : runtime_(runtime),
        window_(window),
        count_(static_cast<int>(window.Items.size())),
        visible_(std::min(count_, window.MaxLines)),
        titleLines_(window.Title.empty() ? 0 : 2),
        width_(std::max(Length(window.Title), 10)),
        current_(std::clamp(place.Current, 1, count_)),
        top_(place.Top) {
    for (const std::string& item : window.Items) width_ = std::max(width_, Length(item));
    row_ = window.Row != 0 ? window.Row : std::max(13 - (visible_ + 2 + titleLines_) / 2, 1);
    column_ = window.Column != 0 ? window.Column : std::max(41 - (width_ + 6) / 2, 1);
    ScrollToCurrent();
  }

  PickListPlace Place() const { return {current_, top_}; }

  int Choose() {
    const auto initial = std::ranges::find(window_.Items, window_.Initial);
    if (!window_.Initial.empty() && initial != window_.Items.end()) Reveal(NumberOf(initial));
    runtime_.Display().HideCursor();
    while (true) {
      DrawLive();
      const Key key = runtime_.ReadKey();
      if (key == Key::Esc) return 0;
      if (key == Key::Enter) return current_;
      if (const int exit = FindExitKey(key)) return -(100 + exit);
      if (!Handle(key)) runtime_.SoundRejectTone();
    }
  }

  void DrawBackdrop() const { Draw(current_ == 1, current_ == count_); }

 private:
  int NumberOf(std::vector<std::string>::const_iterator item) const {
    return static_cast<int>(item - window_.Items.begin()) + 1;
  }
  // Counted from 1; 0 for any other key.
  int FindExitKey(Key key) const {
    const auto exit = std::ranges::find(window_.ExitKeys, key);
    return exit != window_.ExitKeys.end() ? static_cast<int>(exit - window_.ExitKeys.begin()) + 1
                                          : 0;
  }
  int LineRow(int line) const { return row_ + titleLines_ + line; }
  bool HasMore() const { return count_ > visible_; }

  void Draw(bool atStart, bool atEnd) const {
    Screen& screen = runtime_.Display();
    const Palette& palette = runtime_.Colours();
    const ColourPair colours = window_.InWindowColours ? palette.Window : palette.List;
    DrawWindow(runtime_, {row_, column_, visible_, width_ + 6}, WindowStyle::WithTitleLine,
               window_.Title, colours);
    for (int line = 1; line <= visible_; ++line) {
      const std::string& item = window_.Items[top_ + line - 1];
      const int position = NearestInteger((width_ + 6 - Length(item)) / 2.0 + 1);
      screen.Write(LineRow(line), column_ + position - 1, item, colours);
    }
    screen.PaintCells(LineRow(current_ - top_), column_ + 1, width_ + 4, palette.Highlight);
    if (!HasMore()) return;
    const char arrow = atStart ? Glyph::ArrowDown : atEnd ? Glyph::ArrowUp : Glyph::ArrowUpDown;
    screen.Write(LineRow(visible_ + 1), column_ + width_ - 5,
                 Join(Glyph::SingleWithDoubleLeft, "More ", arrow, Glyph::SingleWithDoubleRight),
                 colours);
  }

  void DrawLive() const {
    Draw(top_ == 0, top_ == count_ - visible_);
    Screen& screen = runtime_.Display();
    const Palette& palette = runtime_.Colours();
    screen.Write(LineRow(current_ - top_), column_ + 1, Glyph::PointRight, palette.Marker);
    screen.Write(LineRow(current_ - top_), column_ + width_ + 4, Glyph::PointLeft, palette.Marker);
    if (!HasMore()) return;
    screen.Write(LineRow((current_ - 1) * visible_ / count_ + 1), column_ + width_ + 5,
                 Glyph::DarkShade, window_.InWindowColours ? palette.Search : palette.Text);
  }

  // Each of these gives false for a key that leads nowhere.
  bool Handle(Key key) {
    if (const auto letter = TranslateAltKey(key)) return Search(*letter);
    if (const auto character = TypedCharacter(key)) {
      return search_.empty() ? Jump(UpperCase(*character)) : Search(UpperCase(*character));
    }
    search_.clear();
    return Move(key);
  }

  bool Search(char character) {
    search_ += character;
    const auto from = window_.Items.begin() + (search_.size() > 1 ? current_ - 1 : 0);
    const auto found = std::find_if(from, window_.Items.end(), [&](const std::string& item) {
      return UpperCase(FitText(item, Length(search_))) == search_;
    });
    if (found == window_.Items.end()) {
      search_.clear();
      return false;
    }
    Reveal(NumberOf(found));
    return true;
  }

  bool Jump(char character) {
    for (int step = 1; step < count_; ++step) {
      const int index = (current_ - 1 + step) % count_;
      const std::string_view item = TrimBothEnds(window_.Items[index]);
      if (!item.empty() && UpperCase(item.front()) == character) return MoveTo(index + 1);
    }
    return false;
  }

  bool Move(Key key) {
    switch (key) {
      case Key::Up: return MoveTo(current_ - 1);
      case Key::Down: return MoveTo(current_ + 1);
      case Key::Home: return MoveTo(current_ == top_ + 1 ? 1 : top_ + 1);
      case Key::End: return MoveTo(current_ == top_ + visible_ ? count_ : top_ + visible_);
      case Key::PgUp: return Scroll(-std::min(visible_, top_));
      case Key::PgDn:
        return count_ >= window_.MaxLines && Scroll(std::min(visible_, count_ - visible_ - top_));
      default: return false;
    }
  }

  bool MoveTo(int item) {
    if (item < 1 || item > count_ || item == current_) return false;
    current_ = item;
    ScrollToCurrent();
    return true;
  }

  bool Scroll(int step) {
    top_ += step;
    current_ += step;
    return true;
  }

  // Scrolled no further down than it takes to show the item.
  void Reveal(int item) {
    current_ = item;
    top_ = std::max(item - visible_, 0);
  }

  void ScrollToCurrent() {
    top_ = std::clamp(top_, std::max(current_ - visible_, 0),
                      std::min(current_ - 1, count_ - visible_));
  }

  Runtime& runtime_;
  const PickListWindow& window_;
  int count_, visible_, titleLines_, width_;
  int current_, top_;
  int row_ = 1, column_ = 1;
  std::string search_;
};

}  // namespace

int PickList(Runtime& runtime, const PickListWindow& window, PickListPlace& place) {
  std::optional<SavedScreen> saved;
  if (window.RestoresScreen) saved.emplace(runtime.Display());
  BarList list(runtime, window, place);
  const int result = list.Choose();
  if (result != 0) place = list.Place();
  return result;
}

int PickList(Runtime& runtime, const PickListWindow& window) {
  PickListPlace place;
  return PickList(runtime, window, place);
}

void PickListAtSavedPlace(Runtime& runtime, PickListWindow window, int row, int column,
                          PickListPlace place) {
  window.Row = row;
  window.Column = column;
  BarList(runtime, window, place).DrawBackdrop();
}

}  // namespace podesk
