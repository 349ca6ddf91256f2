#pragma once

// The menu as data. Groups and items are numbered from 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/menu_file.h"

namespace podesk::menu {

struct MenuItem {
  std::string Text;
  std::string Command;
  int Code = 0;
  int LockGroup = MenuItemRecord::NoLockGroup;
  int HelpContext = 0;

  // The group that the item leads to, if it is a link. There may be no such group.
  std::optional<int> LinkedGroup() const;
};

struct MenuPosition {
  int Group = 1;
  int Item = 1;
};

struct MenuGroup {
  std::string Title;
  std::vector<MenuItem> Items;
  std::optional<MenuPosition> Parent;  // Following parents always ends at a group without one.
  int FirstRow = 0;
  int HelpContext = 0;
  char AccessLetter = 'A';

  int ItemCount() const { return static_cast<int>(Items.size()); }
};

struct Menu {
  std::string Title;
  int Number = 0;
  std::vector<MenuGroup> Groups;

  int GroupCount() const { return static_cast<int>(Groups.size()); }
  bool HasGroup(int number) const { return number >= 1 && number <= GroupCount(); }
  MenuGroup& Group(int number) { return Groups.at(number - 1); }
  const MenuGroup& Group(int number) const { return Groups.at(number - 1); }

  // A group or an item that is not there becomes the first. The menu must have a group.
  MenuPosition Settle(MenuPosition position) const;
};

// What the company's set-up must offer for certain reports to be on the menu.
struct CompanyFeatures {
  bool RequisitionNumbers = false;
  bool InventoryLocations = false;
};

// Takes any bytes. A file that is cut off loses the items that are missing; without a whole header
// the menu has no groups.
Menu ParseMenu(std::string_view bytes, CompanyFeatures features);

// Adds what the lines of a local group file ask for to a menu that has a group.
void AddLocalGroup(Menu& menu, const std::vector<std::string>& lines);

}  // namespace podesk::menu
