/*
 * Finds the menu's files and builds from them the menu for one user and company. LoadMenu parses
 * the definition file, marks linked groups with the access letters from the security file and then
 * adds the local group. A file that cannot be found or read becomes empty text or an empty list of
 * lines, so callers test for an empty result and not for an error.
 */
#include "menu/menu_files.h"

#include "records/inventory.h"
#include "records/utility_files.h"

namespace podesk::menu {
namespace {

constexpr std::string_view DefaultTitle = "Purchase Orders";
constexpr int MaxVersionText = 15;

// The path of the file in the first directory that has it, or an empty one.
std::string FindFile(Frame& frame, std::string_view name,
                     std::initializer_list<std::string> directories) {
  // The order of the directories is their precedence: the first that has the file hides the
  // others.
  for (const std::string& directory : directories) {
    std::string path = Join(directory, '\\', name);
    if (frame.Services().Files().FileExists(path)) return path;
  }
  return {};
}

std::vector<std::string> LinesOf(Frame& frame, std::string_view path) {
  return frame.Services().Files().ReadLines(path).value_or(std::vector<std::string>{});
}

// A copy in the user's own directory goes before the one in the resource directory, and RESOURCE
// under the data path comes last.
std::string OpenMenuFile(Frame& frame) {
  const std::string root = Runtime::GetDataPath();
  const std::string path = FindFile(frame, MenuFileName,
                                    {Join(root, '\\', frame.Services().GetUtilityDirectory()),
                                     frame.Paths().ResourceDirectory(), root + "\\RESOURCE"});
  return frame.Services().Files().ReadFile(path).value_or("");
}

void ReadGroupAccess(Frame& frame, Menu& menu) {
  for (const MenuGroup& group : menu.Groups) {
    for (const MenuItem& item : group.Items) {
      const int linked = item.LinkedGroup().value_or(0);
      if (!menu.HasGroup(linked)) continue;
      // The record is looked up by the link's command, but its letter goes to the group that the
      // link leads to. Without a record the group keeps its 'A'.
      const Record* rights = FindSecurityRecord(frame, item.Command, menu.Number);
      if (rights != nullptr) menu.Group(linked).AccessLetter = (*rights)[SecurityRecord::Access];
    }
  }
}

void LoadCompanyMenuGroup(Frame& frame, Menu& menu) {
  const std::string path =
      FindFile(frame, LocalGroupFileName, {frame.Paths().WorkDirectory(), Runtime::GetDataPath()});
  AddLocalGroup(menu, LinesOf(frame, path));
}

}  // namespace

Menu LoadMenu(Frame& frame) {
  Menu menu = ParseMenu(OpenMenuFile(frame),
                        {.RequisitionNumbers = frame.Options().RequisitionNumbers == 'Y',
                         .InventoryLocations = frame.TestFileExists(ItemLocation::FileName)});
  // The steps below need a group 1, so a menu without groups goes back as it is for the caller to
  // report.
  if (menu.Groups.empty()) return menu;
  ReadGroupAccess(frame, menu);
  LoadCompanyMenuGroup(frame, menu);
  return menu;
}

std::string ReadMenuTitle(Frame& frame) {
  // The features only hide items, so the default ones do when just the title is wanted.
  const std::string title = ParseMenu(OpenMenuFile(frame), {}).Title;
  return title.empty() ? std::string(DefaultTitle) : title;
}

std::string ReadVersionText(Frame& frame) {
  const auto lines = LinesOf(frame, Join(Runtime::GetDataPath(), '\\', VersionFileName));
  // The cut comes before the trim, so leading blanks use up some of the 15 characters.
  return lines.empty() ? "Ver ?" : std::string(TrimText(lines[0].substr(0, MaxVersionText)));
}

const Record* FindSecurityRecord(Frame& frame, std::string_view command, int code) {
  if (!frame.IsOpen(Slot::Security)) return nullptr;
  Record key;
  key.Set(SecurityRecord::Command, command).Set(SecurityRecord::Code, code);
  return frame.File(Slot::Security).Find(key.Bytes());
}

}  // namespace podesk::menu
