/*
 * Turns the TOML texts embedded under "zoom" into the records of the zoom definition file. Each
 * table becomes one definition through Compile, which works out the heading, columns and window
 * from the table and the definition of the file it lists. A table with choices has no such file,
 * so InstallFixedList first creates and fills one for it. The table called names gives further
 * names to definitions; these are written last, because each copies the window of the definition
 * it points to.
 */
#include "suite/zoom_compiler.h"

#include <toml++/toml.h>

#include <map>
#include <stdexcept>

#include "common/zoom_definition.h"
#include "platform/terminal/glyphs.h"
#include "records/catalogue.h"
#include "records/zoom_file.h"
#include "suite/embedded_files.h"
#include "suite/insist.h"

namespace podesk::suite {
namespace {

constexpr int TopRow = 5, PageLines = 12;
constexpr int PromptWidth = 48;  // The narrowest window in which the whole prompt shows.

void Insert(RecordManager& records, const std::string& path, const std::vector<Record>& added) {
  std::unique_ptr<KeyedFile> file;
  Insist(records.Open(path, file), path);
  for (const Record& record : added) Insist(file->Insert(record.Bytes()), path);
}

ZoomColumnType TypeOf(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Numeric: return ZoomColumnType::NumericText;
    case ColumnKind::Byte:
    case ColumnKind::Integer: return ZoomColumnType::Integer;
    case ColumnKind::Single:
    case ColumnKind::Double: return ZoomColumnType::Floating;
    default: return ZoomColumnType::Text;
  }
}

// A name the file does not have is a mistake in the embedded text, so it stops the installation
// with a std::logic_error that names both.
ZoomColumn ColumnNamed(const FileDefinition& file, const std::string& name) {
  const Column* column = file.FindColumn(name);
  if (column == nullptr) throw std::logic_error(Join("no column ", name, " in ", file.Name));
  return {.Type = TypeOf(column->Kind), .Place = column->Place};
}

void AddDisplayColumn(ZoomDefinition& definition, const FileDefinition& file,
                      const toml::table& text) {
  ZoomColumn column = ColumnNamed(file, text["column"].value_or(""));
  column.Mask = text["mask"].value_or("");
  column.Place.Length = text["length"].value_or(column.Place.Length);
  // The mask decides the width where there is one, since it is what shows: a mask of 8 characters
  // over a field of 6 takes 8 places in the heading.
  const int width = column.Mask.empty() ? column.Place.Length : Length(column.Mask);
  const std::string heading = text["heading"].value_or("");
  // Tested before the push_back below, so that the rule stands between columns and not ahead of
  // the first.
  if (!definition.Display.empty()) definition.Heading += Join(' ', Glyph::Vertical, ' ');
  definition.Heading +=
      column.Type == ZoomColumnType::Text ? FitText(heading, width) : AlignRight(heading, width);
  definition.Display.push_back(column);
}

ZoomDefinition Compile(const toml::table& text, const FileDefinition& file) {
  ZoomDefinition definition{.Title = text["title"].value_or(""),
                            .DataFile = file.Name,
                            .KeyNumber = text["key"].value_or(0),
                            .Searches = text["searches"].value_or(true),
                            .SearchesInCapitals = true};
  for (const toml::node& column : *text["display"].as_array()) {
    AddDisplayColumn(definition, file, *column.as_table());
  }
  for (const toml::node& name : *text["result"].as_array()) {
    definition.Result.push_back(ColumnNamed(file, name.value_or("")));
    definition.Result.back().Separator = ZoomSeparator::None;
  }
  // Four places are added to the heading. On a screen of 80 columns a heading of 50 gives a width
  // of 54 and starts at (80 - 54) / 2 + 1 = 14; one of 30 is widened to 48 and starts at 17.
  const int width = std::clamp(Length(definition.Heading) + 4, PromptWidth, Screen::Columns - 2);
  definition.Window = {TopRow, (Screen::Columns - width) / 2 + 1, width, PageLines};
  return definition;
}

// A zoom can only list a file, so a fixed list gets one of its own beside the definitions.
FileDefinition InstallFixedList(RecordManager& records, const DataPaths& paths,
                                const std::string& identifier, const toml::array& choices) {
  // Only a TOML string yields text here. A bare number would come out empty, so codes must stand
  // in quotes.
  const auto part = [](const toml::node& choice, int index) {
    return std::string((*choice.as_array())[index].value_or(""));
  };
  // The first code sets the width for the whole list, so no later one may be longer. With 2
  // characters the code takes positions 1 to 2 and the text 3 to 32, and the record is 33 - 1 = 32
  // long.
  const TextField code{1, Length(part(choices[0], 0))}, text{code.End(), 30};
  FileDefinition file{identifier + ".ZDF",
                      {text.End() - 1, {KeyLayout{{{code.Position, code.Length}}}}},
                      {{"code", code}, {"text", text}}};
  std::vector<Record> rows;
  for (const toml::node& choice : choices) {
    rows.push_back(Record().Set(code, part(choice, 0)).Set(text, part(choice, 1)));
  }
  Insist(records.Create(paths.PathOf(file.Name), file.Layout), file.Name);
  Insert(records, paths.PathOf(file.Name), rows);
  return file;
}

}  // namespace

void InstallZoomDefinitions(RecordManager& records, const DataPaths& paths) {
  std::map<std::string, ZoomDefinition> definitions;
  std::map<std::string, std::string> names;
  for (const EmbeddedFile& source : EmbeddedFilesIn("zoom")) {
    for (const auto& [key, node] : toml::parse(source.Text, source.Name)) {
      const std::string identifier(key.str());
      const toml::table& text = *node.as_table();
      if (identifier == "names") {
        // Only collected here, as the target may be defined in a source that is read later. Of two
        // equal names the first stays.
        for (const auto& [name, target] : text) names.emplace(name.str(), target.value_or(""));
      } else if (const toml::array* choices = text["choices"].as_array()) {
        definitions[identifier] =
            Compile(text, InstallFixedList(records, paths, identifier, *choices));
      } else {
        definitions[identifier] = Compile(text, *FindFileDefinition(text["file"].value_or("")));
      }
    }
  }
  std::vector<Record> zoomRecords;
  zoomRecords.reserve(definitions.size() + names.size());
  for (const auto& [identifier, definition] : definitions) {
    zoomRecords.push_back(WriteZoomDefinition(identifier, definition));
  }
  for (const auto& [name, identifier] : names) {
    // A target that no source defines makes at() throw std::out_of_range, before anything is
    // written to the definition file.
    zoomRecords.push_back(WriteZoomName(name, {identifier, "", definitions.at(identifier).Window}));
  }
  Insert(records, paths.PathOf(ZoomRecord::FileName), zoomRecords);
}

}  // namespace podesk::suite
