/*
 * Turns the bytes of a menu file and the lines of a local group file into a Menu. ParseMenu reads
 * one header record, then for each group its own record followed by those of its items, all of one
 * length, so the place reached in MenuFile decides what a record means. A group's parent comes
 * from an item that links to it or else from its own record, and a last pass cuts parents that run
 * in a ring. AddLocalGroup works on the parsed result and adds to its end.
 */
#include "menu/menu_definition.h"

#include <algorithm>

#include "platform/terminal/glyphs.h"

namespace podesk::menu {
namespace {

constexpr int MaxGroups =
    254;  // With the local one, the most that a byte of the shared area names.

constexpr int ReportsGroup = 3, CommitmentReport = 2, RequisitionReport = 5;

constexpr int LocalItemCode = 600;
constexpr int MaxLocalItems = 14, MaxLocalText = 29, MaxLocalTitle = 25;
constexpr int LocalMiddleRow = 15;

// Gives the records of a menu file in turn, and empty ones behind its end.
class MenuFile {
 public:
  explicit MenuFile(std::string_view bytes) : rest_(bytes) {}

  // A rest shorter than one record counts as the end, so a file cut off within a record never
  // gives half an item.
  bool AtEnd() const { return Length(rest_) < MenuRecordLength; }

  Record Next() {
    if (AtEnd()) return {};
    Record record(rest_.substr(0, MenuRecordLength));
    rest_.remove_prefix(MenuRecordLength);
    return record;
  }

 private:
  std::string_view rest_;
};

MenuItem ReadMenuItem(const Record& record) {
  using namespace MenuItemRecord;
  return {.Text = std::string(TrimText(record[Text])),
          .Command = std::string(TrimText(record[Command])),
          .Code = record[Code],
          .LockGroup = record[LockGroup],
          .HelpContext = record[HelpContext]};
}

bool IsHidden(int groupNumber, const MenuItem& item, CompanyFeatures features) {
  if (groupNumber != ReportsGroup) return false;
  return (item.Code == RequisitionReport && !features.RequisitionNumbers) ||
         (item.Code == CommitmentReport && !features.InventoryLocations);
}

void ReadMenuGroup(MenuFile& file, Menu& menu, int number, CompanyFeatures features) {
  using namespace MenuGroupRecord;
  const Record record = file.Next();
  MenuGroup& group = menu.Group(number);
  group.Title = TrimText(record[Title]);
  group.FirstRow = record[FirstRow];
  group.HelpContext = record[HelpContext];
  // A parent that an earlier group's link has set goes before the stored one. A stored parent of 0
  // means none, and one that the menu does not have becomes group 1.
  if (!group.Parent && record[ParentGroup] != 0) {
    group.Parent = {menu.HasGroup(record[ParentGroup]) ? record[ParentGroup] : 1,
                    record[ParentItem]};
  }
  // The count is whatever the file says, so the test for its end keeps a large one from filling
  // the group with empty items. A hidden item's record is read before it is skipped, or the next
  // read would start at the wrong record.
  for (int i = 0; i < record[ItemCount] && !file.AtEnd(); ++i) {
    const MenuItem item = ReadMenuItem(file.Next());
    if (IsHidden(number, item, features)) continue;
    group.Items.push_back(item);
    // Only links to later groups set a parent, and the last such link wins. The item number leaves
    // hidden items out: if the second of three is hidden, a link in the third is recorded as item
    // 2.
    if (const int linked = item.LinkedGroup().value_or(0);
        linked > number && menu.HasGroup(linked)) {
      menu.Group(linked).Parent = {number, group.ItemCount()};
    }
  }
}

// Follows the parents for at most as many steps as there are groups, since the path may enter a
// ring that leaves this group out. With parents 1 to 2, 2 to 3 and 3 to 2, group 1 gives false,
// and group 2 gives true on the second step.
bool IsOwnAncestor(const Menu& menu, int number) {
  auto parent = menu.Group(number).Parent;
  for (int steps = 0; parent && steps < menu.GroupCount(); ++steps) {
    if (parent->Group == number) return true;
    parent = menu.Group(parent->Group).Parent;
  }
  return false;
}

MenuItem LocalItem(std::string_view text, std::string_view command) {
  return {.Text = std::string(TrimText(text).substr(0, MaxLocalText)),
          .Command = std::string(TrimText(command)),
          .Code = LocalItemCode};
}

MenuGroup LocalGroup(std::string_view title, const std::vector<std::string>& lines) {
  MenuGroup group{.Title = Join(Glyph::Horizontal, ' ', title.substr(0, MaxLocalTitle), ' ',
                                Glyph::Horizontal)};
  for (std::size_t i = 1; i + 1 < lines.size() && group.ItemCount() < MaxLocalItems; i += 2) {
    group.Items.push_back(LocalItem(lines[i], lines[i + 1]));
  }
  // Five items start at 15 - 3 = 12. The full 14 give 8, which Box later moves down to its first
  // item row, 9.
  group.FirstRow = LocalMiddleRow - (group.ItemCount() + 1) / 2;
  return group;
}

}  // namespace

std::optional<int> MenuItem::LinkedGroup() const {
  // The command "*7" leads to group 7. The number is not checked here, so callers ask HasGroup or
  // go through Settle.
  if (!Command.starts_with('*')) return std::nullopt;
  return NearestInteger(NumberValue(Command.substr(1)));
}

MenuPosition Menu::Settle(MenuPosition position) const {
  if (!HasGroup(position.Group)) position.Group = 1;
  // In a group without items this still gives item 1, so whoever uses the position as an index
  // must first test for an empty group.
  if (position.Item < 1 || position.Item > Group(position.Group).ItemCount()) position.Item = 1;
  return position;
}

Menu ParseMenu(std::string_view bytes, CompanyFeatures features) {
  MenuFile file(bytes);
  const Record header = file.Next();
  Menu menu{.Title = std::string(TrimText(header[MenuHeaderRecord::Title])),
            .Number = header[MenuHeaderRecord::MenuNumber]};
  // All groups exist before the first is read, so that a link can set the parent of a later one,
  // and references to groups stay valid while reading.
  menu.Groups.resize(std::clamp<int>(header[MenuHeaderRecord::GroupCount], 0, MaxGroups));
  for (int number = 1; number <= menu.GroupCount(); ++number) {
    ReadMenuGroup(file, menu, number, features);
  }
  for (int number = 1; number <= menu.GroupCount(); ++number) {
    if (IsOwnAncestor(menu, number)) menu.Group(number).Parent.reset();
  }
  return menu;
}

void AddLocalGroup(Menu& menu, const std::vector<std::string>& lines) {
  if (lines.size() < 2 || IsBlank(lines[0])) return;
  const std::string_view title = TrimText(lines[0]);
  std::vector<MenuItem>& topItems = menu.Group(1).Items;
  // Two lines are a title and a command, which make a plain item in group 1 instead of a group.
  if (lines.size() == 2) {
    if (!IsBlank(lines[1])) topItems.push_back(LocalItem(title, lines[1]));
    return;
  }
  // Names the number that the new group is about to get: with 6 groups the link is "*7". No other
  // group may be added in between.
  MenuItem link = LocalItem(title, "*" + std::to_string(menu.GroupCount() + 1));
  link.HelpContext = (topItems.empty() ? 0 : topItems.back().HelpContext) + 2;
  topItems.push_back(link);

  MenuGroup group = LocalGroup(title, lines);
  // Counted after the link was added, so the parent position is the link itself.
  group.Parent = {1, menu.Group(1).ItemCount()};
  group.HelpContext = menu.Groups.back().HelpContext + 2;
  // This can move all groups in memory, so topItems must not be used after it.
  menu.Groups.push_back(std::move(group));
}

}  // namespace podesk::menu
