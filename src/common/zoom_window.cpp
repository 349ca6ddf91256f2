#include "common/zoom_window.h"

#include <algorithm>
#include <cctype>

#include "common/paths.h"
#include "common/windows.h"
#include "common/zoom_list.h"
#include "platform/terminal/glyphs.h"
#include "records/zoom_file.h"

namespace podesk {
namespace {

constexpr int MaxLines = 20;
constexpr int FrameLines = 6;  // Borders, heading, rules and prompt.
constexpr int MinWidth = 8;
constexpr int MaxOffset = 500;
constexpr int SampleLength = 1536;

void ShowFileFailure(Runtime& runtime, std::string_view path, Status status) {
  ShowMessageBox(runtime,
                 Join("Unable to open Btrieve file:~~  ", path, "~~  Btrieve error number ",
                      std::to_string(static_cast<int>(status)), '~'));
}

std::string PathOf(const Runtime& runtime, std::string_view name) {
  const std::string directory = DataPaths(runtime).BuildDataFilePath(name).Directory;
  return directory.empty() ? std::string(name) : Join(directory, '\\', name);
}

// Null after the user has been told.
std::unique_ptr<KeyedFile> OpenForReading(Runtime& runtime, std::string_view name) {
  const std::string path = PathOf(runtime, name);
  std::unique_ptr<KeyedFile> file;
  const Status status = runtime.Records().Open(
      path, file, OpenMode::ReadOnly, DataPaths(runtime).BuildDataFilePath(name).OwnerName);
  if (status != Status::Ok) ShowFileFailure(runtime, path, status);
  return file;
}

// The definition record becomes the file's current one. `named` gets the name record's part.
Status FindDefinition(KeyedFile& file, std::string_view name, bool nameIsIdentifier,
                      std::optional<ZoomName>& named) {
  const auto find = [&](char type, std::string_view key) {
    return file.Get(Operation::GetEqual, 0, Join(type, key));
  };
  if (nameIsIdentifier) return find(ZoomRecord::DefinitionType, name);
  if (const Status status = find(ZoomRecord::NameType, name); status != Status::Ok) return status;
  named = ReadZoomName(Record(file.CurrentRecord()));
  return find(ZoomRecord::DefinitionType, named->Identifier);
}

std::string DefinitionFileName(const Runtime& runtime, const ZoomOptions& options) {
  if (!options.DefinitionFile.empty()) return options.DefinitionFile;
  const std::string stem = runtime.Area().GetZoomFileName();
  return (stem.empty() ? "UTLOOKUP" : stem) + ".ZDF";
}

// A window that would leave the screen is moved and shortened until it does not.
ZoomGeometry OnScreen(ZoomGeometry window) {
  window.Width = std::clamp(window.Width, MinWidth, Screen::Columns);
  window.Lines = std::clamp(window.Lines, 1, std::min(MaxLines, Screen::Rows - FrameLines));
  window.Left = std::clamp(window.Left, 1, Screen::Columns - window.Width + 1);
  window.Top = std::clamp(window.Top, 1, Screen::Rows - window.Lines - FrameLines + 1);
  return window;
}

std::string TitleOf(std::string title, std::string_view restriction) {
  constexpr std::string_view Placeholder = "@RESTRICT";
  if (title.empty()) return "Tamarind Window";
  const std::size_t place = UpperCase(title).find(Placeholder);
  if (place != std::string::npos) title.replace(place, Placeholder.size(), restriction);
  return title;
}

// Nothing after the user has been told.
std::optional<ZoomDefinition> LoadDefinition(Runtime& runtime, std::string_view name,
                                             const ZoomOptions& options) {
  const std::string fileName = DefinitionFileName(runtime, options);
  const auto file = OpenForReading(runtime, fileName);
  if (!file) return std::nullopt;

  std::optional<ZoomName> named;
  const Status status = FindDefinition(*file, name, options.NameIsIdentifier, named);
  const bool found = status == Status::Ok;
  if (!found && status != Status::KeyNotFound) {
    ShowFileFailure(runtime, PathOf(runtime, fileName), status);
    return std::nullopt;
  }
  auto definition = found ? ReadZoomDefinition(Record(file->CurrentRecord())) : std::nullopt;
  if (!definition) {
    ShowMessageBox(runtime, Join(found ? "Zoom definition damaged" : "Zoom not defined", " for \"",
                                 name, "\".~"));
    return std::nullopt;
  }
  if (named && !named->Title.empty()) definition->Title = named->Title;
  if (!options.DataFile.empty()) definition->DataFile = options.DataFile;
  definition->Title =
      TitleOf(options.Title.empty() ? definition->Title : options.Title, options.Restriction);
  definition->Window = OnScreen(named ? named->Window : definition->Window);
  return definition;
}

class ZoomWindow {
 public:
  ZoomWindow(Runtime& runtime, const ZoomDefinition& definition, ZoomList& list)
      : runtime_(runtime),
        definition_(definition),
        list_(list),
        modal_(runtime),
        sample_(BuildZoomColumns(definition.Display, Record(std::string(SampleLength, '*')),
                                 std::nullopt)) {}

  // Nothing for Esc, and when there is nothing to list.
  std::optional<std::string> Choose(std::string_view search) {
    if (definition_.Searches) typed_ = TrimText(search);
    if (typed_.empty() || !Search()) list_.ShowFirstPage();
    while (!list_.Page().empty() && list_.Failure() == Status::Ok) {
      Draw();
      const Key key = runtime_.ReadKey();
      if (key == Key::Esc) return std::nullopt;
      if (key == Key::Enter) {
        if (auto result = list_.Result()) return result;
        list_.ShowFirstPage();
      }
      if (!Handle(key)) runtime_.SoundRejectTone();
    }
    modal_.Erase();
    if (list_.Failure() != Status::Ok) {
      ShowFileFailure(runtime_, PathOf(runtime_, definition_.DataFile), list_.Failure());
    } else {
      ShowMessageBox(runtime_, "Zoom Window: No matching records on file.~");
    }
    return std::nullopt;
  }

 private:
  // False for a key that is refused.
  bool Handle(Key key) {
    if (const auto character = TypedCharacter(key)) return Type(*character);
    if (key == Key::Backspace) return TakeBack();
    const std::optional<bool> moved = Move(key);
    if (!moved) return false;
    // A held arrow key must not run on past where the user let go, nor into a new search.
    typed_.clear();
    runtime_.ResetKeyInput();
    return *moved;
  }

  // Nothing for a key that does not move; otherwise whether the move could be made.
  std::optional<bool> Move(Key key) {
    const bool forward = key == Key::Down || key == Key::PgDn || key == Key::End;
    const Direction direction = forward ? Direction::Forward : Direction::Backward;
    switch (key) {
      case Key::Up:
      case Key::Down: list_.MoveByLine(direction); return true;
      case Key::PgUp:
      case Key::PgDn: list_.MoveByPage(direction); return true;
      case Key::Home:
      case Key::End: list_.MoveToEnd(direction); return true;
      case Key::Right: return Shift(1);
      case Key::CtrlRight: return Shift(5);
      case Key::Left: return Shift(-1);
      case Key::CtrlLeft: return Shift(-5);
      default: return std::nullopt;
    }
  }

  bool Type(char character) {
    if (!definition_.Searches || (std::isalnum(character) == 0 && character != ' ')) return false;
    typed_ += definition_.SearchesInCapitals ? InListedCase(character) : character;
    if (!list_.CurrentLineBeginsWith(typed_)) Search();
    return true;
  }

  // The capital, unless only the small letter leads to a record, as it does within a name.
  char InListedCase(char character) {
    const char capital = UpperCase(character);
    if (capital < 'A' || list_.AnyLineBeginsWith(typed_ + capital)) return capital;
    const char small = static_cast<char>(capital - 'A' + 'a');
    return list_.AnyLineBeginsWith(typed_ + small) ? small : capital;
  }

  bool TakeBack() {
    if (typed_.empty()) return false;
    typed_.pop_back();
    Search();
    return true;
  }

  bool Search() {
    if (list_.Search(typed_)) return true;
    runtime_.SoundRejectTone();
    typed_.clear();
    return false;
  }

  bool Shift(int columns) {
    if (columns > 0 ? offset_ > MaxOffset : offset_ == 0) return false;
    offset_ = std::max(offset_ + columns, 0);
    return true;
  }

  int TextWidth() const { return definition_.Window.Width - 4; }
  int LineCount() const { return static_cast<int>(list_.Page().size()); }
  std::string Title() const { return definition_.Title.substr(0, TextWidth()); }

  std::string Visible(std::string_view text) const {
    return FitText(text.substr(std::min<std::size_t>(offset_, text.size())), TextWidth());
  }

  void Draw() {
    const auto [top, left, width, maxLines] = definition_.Window;
    Screen& screen = runtime_.Display();
    const Palette& colours = runtime_.Colours();
    modal_.Erase();
    DrawWindow(runtime_, {top, left, LineCount() + 2, width}, WindowStyle::WithPromptLine, Title(),
               colours.Window);
    screen.Write(top + 1, left + 2, Visible(definition_.Heading), colours.Window);
    screen.Fill(top + 2, left + 1, width - 2, Glyph::Horizontal, colours.Window);
    DrawColumnMarks();
    int row = top + 3;
    for (const ZoomList::Line& line : list_.Page())
      screen.Write(row++, left + 2, Visible(line.Text), colours.Window);

    const int currentRow = top + 3 + list_.Current();
    screen.Write(currentRow, left + 1, Glyph::PointRight, colours.Marker);
    screen.PaintCells(currentRow, left + 2, TextWidth(), colours.Highlight);
    screen.Write(currentRow, left + width - 2, Glyph::PointLeft, colours.Marker);
    if (typed_.empty()) {
      ShowFramePrompt(screen, top, left,
                      Join("Enter=Select|Esc=Cancel|~U~D", definition_.Searches ? "|Search" : ""));
    } else {
      screen.Write(row + 1, left + 3,
                   FitText(BuildZoomSearchKey(definition_.Display, typed_), width - 6),
                   colours.Search);
    }
  }

  // Joins the lines between the columns to the rules above and below them.
  void DrawColumnMarks() {
    using namespace Glyph;
    const int top = definition_.Window.Top;
    const std::string heading = Visible(definition_.Heading), sample = Visible(sample_);
    for (int i = 0; i < std::min(Length(sample_), TextWidth()); ++i) {
      const auto mark = [&](int row, char line, char forSingle, char forDouble) {
        if (line != Vertical && line != DoubleVertical) return false;
        runtime_.Display().Write(row, definition_.Window.Left + 2 + i,
                                 line == Vertical ? forSingle : forDouble,
                                 runtime_.Colours().Window);
        return true;
      };
      if (i > Length(Title())) mark(top, heading[i], DoubleWithSingleDown, DoubleTeeDown);
      mark(top + 2, heading[i], TeeUp, DoubleWithSingleUp);
      if (mark(top + LineCount() + 3, sample[i], DoubleWithSingleUp, DoubleTeeUp) &&
          !mark(top + 2, heading[i], Cross, SingleCrossingDouble)) {
        mark(top + 2, sample[i], TeeDown, SingleWithDoubleDown);
      }
    }
  }

  Runtime& runtime_;
  const ZoomDefinition& definition_;
  ZoomList& list_;
  ModalWindow modal_;
  std::string sample_;
  std::string typed_;
  int offset_ = 0;
};

}  // namespace

std::optional<std::string> ZoomLookup(Runtime& runtime, std::string_view name,
                                      std::string_view search, const ZoomOptions& options) {
  const auto definition = LoadDefinition(runtime, name, options);
  const auto file = definition ? OpenForReading(runtime, definition->DataFile) : nullptr;
  if (!definition || !file) return std::nullopt;
  ZoomList list(*file, *definition, options.Restriction);
  return ZoomWindow(runtime, *definition, list).Choose(search);
}

}  // namespace podesk
