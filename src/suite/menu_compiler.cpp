/*
 * Turns TOML text into a chain of fixed-length binary records. CompileMenu writes the header, then
 * each group's record with the records of its items right behind it, so the counts in the header
 * and the groups tell where the next part starts. Two groups with 3 items and 1 item give 1 + 2 +
 * 4 = 7 records. Values are checked as they are copied, and the first mistake throws.
 */
#include "suite/menu_compiler.h"

#include <toml++/toml.h>

#include <stdexcept>

#include "records/menu_file.h"

namespace podesk::suite {
namespace {

// Never returns, which lets Parse end in a catch block without a value.
[[noreturn]] void Reject(const toml::source_region& place, std::string_view why) {
  throw std::runtime_error(Join("menu, line ", std::to_string(place.begin.line), ": ", why));
}

void SetText(Record& record, TextField field, const toml::node& table, std::string_view key) {
  // A missing key and a value that is no text both come out empty and get the same message. It
  // names the line of the table, as a missing key has no line of its own.
  const auto text = table.at_path(key).value<std::string_view>();
  if (!text || Length(*text) > field.Length) {
    Reject(table.source(),
           Join(key, " must be a text of at most ", std::to_string(field.Length), " characters"));
  }
  record.Set(field, *text);
}

std::int16_t Number(const toml::node& table, std::string_view key, std::int16_t ifLeftOut = 0) {
  // The default is for a missing key only. A key that is there with a text, or with 32768, is
  // rejected below.
  if (!table.at_path(key)) return ifLeftOut;
  const auto number = table.at_path(key).value<std::int16_t>();
  if (!number) Reject(table.source(), Join(key, " must be a whole number up to 32767"));
  return *number;
}

const toml::array& List(const toml::node& table, std::string_view key) {
  const toml::array* list = table.at_path(key).as_array();
  if (list == nullptr) Reject(table.source(), Join(key, " must be a list"));
  return *list;
}

std::string CompileItem(const toml::node& item) {
  using namespace MenuItemRecord;
  Record record(MenuRecordLength);
  SetText(record, Text, item, "text");
  SetText(record, Command, item, "command");
  record.Set(Code, Number(item, "code")).Set(LockGroup, Number(item, "lock", NoLockGroup));
  return record.Set(HelpContext, 0).Bytes();
}

// The menu finds a group's parent from the link that leads to it.
std::string CompileGroup(const toml::node& group) {
  using namespace MenuGroupRecord;
  const toml::array& items = List(group, "items");
  Record record(MenuRecordLength);
  SetText(record, Title, group, "title");
  record.Set(ItemCount, items.size()).Set(FirstRow, Number(group, "first_row"));
  std::string bytes = record.Set(ParentGroup, 0).Set(ParentItem, 0).Set(HelpContext, 0).Bytes();
  for (const toml::node& item : items) bytes += CompileItem(item);
  return bytes;
}

toml::table Parse(std::string_view text) {
  try {
    return toml::parse(text);
  } catch (const toml::parse_error& error) {
    Reject(error.source(), error.description());
  }
}

}  // namespace

std::string CompileMenu(std::string_view text) {
  using namespace MenuHeaderRecord;
  // Must outlive the loop below: `groups` refers into this table.
  const toml::table menu = Parse(text);
  const toml::array& groups = List(menu, "group");
  Record header(MenuRecordLength);
  SetText(header, Title, menu, "title");
  header.Set(GroupCount, groups.size()).Set(MenuNumber, Number(menu, "number"));
  std::string bytes = header.Bytes();
  for (const toml::node& group : groups) bytes += CompileGroup(group);
  return bytes;
}

}  // namespace podesk::suite
