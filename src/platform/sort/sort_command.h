#pragma once

// A sort command is a list of clauses, in any order and with or without blanks between them:
//
//   F(BT)                  the input is a keyed file
//   F(FIX,n)               the input is a plain file of records that are n bytes long
//   OUTR(RBA,p,l,...)      of a keyed file's record, keep its 4-byte address and these fields
//   S(p,l,type,order,...)  sort by these fields of what is kept; the order is A or D

#include <optional>
#include <string_view>
#include <vector>

#include "platform/store/file_layout.h"

namespace podesk {

// A type's value is its letter in a command. Numbers are little-endian.
enum class SortKeyType : char { Integer = 'I', Single = 'S', Text = 'C', Double = 'D' };

struct SortKey {
  KeySegment Field;
  SortKeyType Type = SortKeyType::Text;
  bool Descending = false;
};

inline constexpr int RecordAddressLength = 4;

struct SortCommand {
  bool KeyedInput = false;
  KeyLayout Extract;
  std::vector<SortKey> Keys;
  int RecordLength = 0;  // Of the records that are sorted and written.
};

// Nothing for a command that is ill-formed, or whose keys do not fit its records or their types.
std::optional<SortCommand> ParseSortCommand(std::string_view text);

}  // namespace podesk
