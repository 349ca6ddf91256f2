#pragma once

// What a zoom window shows is data: a definition names a file, a key, and three lists of columns.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store.h"
#include "records/record.h"

namespace podesk {

enum class ZoomColumnType {
  Text = 0,
  Integer = 1,
  Floating = 9,
  NumericText = 80,
  Literal = 99,
  Position = 100
};

enum class ZoomSeparator { Line, DoubleLine, Blank, None };

struct ZoomColumn {
  ZoomColumnType Type = ZoomColumnType::Text;
  TextField Place;
  std::string Mask;  // Of a literal: its text.
  bool FullMask = false;
  ZoomSeparator Separator = ZoomSeparator::Line;  // What follows the column.
};

using ZoomColumns = std::vector<ZoomColumn>;

struct ZoomGeometry {
  int Top = 0, Left = 0;
  int Width = 0;  // With the frame.
  int Lines = 0;
};

struct ZoomDefinition {
  std::string Title;
  ZoomGeometry Window;
  std::string DataFile;
  int KeyNumber = 0;
  bool Searches = true;
  bool SearchesInCapitals = false;
  std::string Heading;
  ZoomColumns Display, Result, Restriction;
};

// What a name record holds.
struct ZoomName {
  std::string Identifier;
  std::string Title;  // Empty for the definition's own.
  ZoomGeometry Window;
};

ZoomName ReadZoomName(const Record& record);
Record WriteZoomName(std::string_view name, const ZoomName& zoom);

// Nothing when a length in the record reaches past its end.
std::optional<ZoomDefinition> ReadZoomDefinition(const Record& record);
Record WriteZoomDefinition(std::string_view identifier, const ZoomDefinition& definition);

// The text of a record by a column list. Without a position it is a sample of the layout.
std::string BuildZoomColumns(const ZoomColumns& columns, const Record& record,
                             std::optional<RecordPosition> position);

// What the user has typed, laid out like the columns as far as it goes.
std::string BuildZoomSearchKey(const ZoomColumns& columns, std::string_view typed);

// Puts the text's characters into the mask's "#" positions. Unless `fullMask`, the mask is left
// blank from where the text ends.
std::string FormatTextByMask(std::string_view text, std::string_view mask, bool fullMask);

}  // namespace podesk
