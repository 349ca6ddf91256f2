/*
 * Parses the text of a sort command into a SortCommand and checks that it is consistent.
 * ParseSortCommand reads clause after clause through a CommandReader, which consumes the text from
 * the left. A mistake is not reported at once: it empties the remaining text, so that the loops
 * end by themselves, and the failure is looked at once after the last clause.
 */
#include "platform/sort/sort_command.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace podesk {
namespace {

// Takes a command apart from the left. After a mistake it is at its end and has failed.
class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : rest_(text) {}

  bool Failed() const { return failed_; }

  bool AtEnd() {
    while (Take(" ")) {
    }
    return rest_.empty();
  }

  bool Take(std::string_view word) {
    const bool found = rest_.starts_with(word);
    if (found) rest_.remove_prefix(word.size());
    return found;
  }

  void Expect(std::string_view word) {
    if (!Take(word)) Fail();
  }

  int Number() {
    std::int16_t number = 0;
    // A number too large for 16 bits leaves the variable at 0, as does text without digits, so the
    // test below refuses both. 32767 is the highest accepted.
    rest_ = {std::from_chars(rest_.begin(), rest_.end(), number).ptr, rest_.end()};
    if (number < 1) Fail();
    return number;
  }

  char Letter(std::string_view letters) {
    for (const char letter : letters) {
      if (Take({&letter, 1})) return letter;
    }
    Fail();
    // Even after a failure a letter from the list is returned, so ReadKey casts only to valid key
    // types.
    return letters.front();
  }

  void Fail() {
    failed_ = true;
    rest_.remove_prefix(rest_.size());
  }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

KeySegment ReadField(CommandReader& reader) {
  // The position is read in a statement of its own because the comma must be consumed between the
  // two numbers.
  const int position = reader.Number();
  reader.Expect(",");
  return {position, reader.Number()};
}

SortKey ReadKey(CommandReader& reader) {
  SortKey key{ReadField(reader)};
  reader.Expect(",");
  key.Type = static_cast<SortKeyType>(reader.Letter("ISCD"));
  reader.Expect(",");
  key.Descending = reader.Letter("AD") == 'D';
  return key;
}

// Any unknown clause ends up in the last branch and fails at its Expect. Repeated S clauses add
// further keys behind the earlier ones.
void ReadClause(CommandReader& reader, SortCommand& command) {
  if (reader.Take("F(BT")) {
    command.KeyedInput = true;
  } else if (reader.Take("F(FIX,")) {
    command.RecordLength = reader.Number();
  } else if (reader.Take("OUTR(RBA")) {
    while (reader.Take(",")) command.Extract.Segments.push_back(ReadField(reader));
  } else {
    reader.Expect("S(");
    do {
      command.Keys.push_back(ReadKey(reader));
    } while (reader.Take(","));
  }
  reader.Expect(")");
}

bool HasLengthOfItsType(const SortKey& key) {
  switch (key.Type) {
    case SortKeyType::Integer: return key.Field.Length == sizeof(std::int16_t);
    case SortKeyType::Single: return key.Field.Length == sizeof(float);
    case SortKeyType::Double: return key.Field.Length == sizeof(double);
    default: return true;
  }
}

}  // namespace

std::optional<SortCommand> ParseSortCommand(std::string_view text) {
  SortCommand command;
  CommandReader reader(text);
  while (!reader.AtEnd()) ReadClause(reader, command);

  const bool plainInput = command.RecordLength > 0;
  // Exactly one kind of input must be named; the two flags are equal when both or neither are.
  if (reader.Failed() || plainInput == command.KeyedInput) return std::nullopt;
  if (plainInput && !command.Extract.Segments.empty()) return std::nullopt;
  // Key positions count in the extracted record, address included. With fields of 6 and 2 bytes
  // the record has 4 + 6 + 2 = 12, and a key on the first field starts at position 5.
  if (command.KeyedInput) command.RecordLength = RecordAddressLength + command.Extract.Length();

  const auto fits = [&](const SortKey& key) {
    return key.Field.Position + key.Field.Length - 1 <= command.RecordLength &&
           HasLengthOfItsType(key);
  };
  // A command without keys passes, and SortFile then writes the records in the order it read them.
  return std::ranges::all_of(command.Keys, fits) ? std::optional(command) : std::nullopt;
}

}  // namespace podesk
