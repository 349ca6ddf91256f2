/*
 * Carries out the choice of a menu item: it records the choice in the shared area, checks the
 * user's right to it, takes its lock and starts its program. Item codes decide how. Below 300 the
 * program takes over in place and keeps what the menu has open; from 300 on the menu leaves with a
 * command line to be run. The checks that can refuse a start come before order files are closed or
 * the start state changes, so a menu that stays can go on working.
 */
#include "menu/selection.h"

#include "menu/exits.h"
#include "menu/item_lock.h"
#include "menu/menu_files.h"
#include "menu/notices.h"
#include "menu/startup.h"
#include "platform/runtime/run_request.h"
#include "records/utility_files.h"

namespace podesk::menu {
namespace {

// Items below the first code are this application's, and from the second on an installation's own.
constexpr int FirstApplicationCode = 300, FirstLocalCode = 600;

constexpr std::string_view PayablesMenu = "APDESK";
constexpr int PayablesApplication = 3, PayablesMenuItem = 7;

// Letter and viewer command change together, so a command left from an earlier program does not go
// along with a new letter.
void SetAccessLetter(Frame& frame, char letter) {
  frame.Common().AccessLetter = letter;
  frame.Common().ViewerCommand.clear();
}

bool CheckAccess(Frame& frame, const MenuItem& item) {
  // An item without a security record gets a blank one. Blank is not 'N', so access is granted,
  // with a blank access letter.
  const Record* found = FindSecurityRecord(frame, item.Command, item.Code);
  const Record rights = found != nullptr ? *found : Record();
  if (rights[SecurityRecord::Access] == 'N') {
    frame.ShowAccessDenied();
    return false;
  }
  SetAccessLetter(frame, rights[SecurityRecord::AccessLetter]);
  return true;
}

// Only once the start is certain: a menu that stays needs its order files.
void PrepareForPayablesMenu(Frame& frame) {
  SharedProgramArea& area = frame.Services().Area();
  area.Write(Shared::ApplicationNumber, PayablesApplication);
  area.Write(Shared::MenuItem, PayablesMenuItem);
  // This state makes the next RunMenuStartupChecks skip the company files but open the order files
  // closed below.
  area.Write(Shared::MenuStartState, MenuStart::BackFromPayables);
  CloseOrderFiles(frame);
}

// The program keeps the common block and the menu's open files, and with them the item's lock.
void StartInPlace(Frame& frame, const MenuGroup& group, const MenuItem& item) {
  const std::string_view program = ProgramOfCommand(item.Command);
  if (!frame.HasProgram(program)) {
    ShowMissingProgramFile(frame, item.Text, group.Title, program);
    return;
  }
  if (item.Command == PayablesMenu) PrepareForPayablesMenu(frame);
  frame.TransferTo(program);
  Frame::Leave();
}

// Tells a program of the suite where the data lies.
std::string CommandTail(Frame& frame) {
  // The tail starts with a blank because it is appended straight to the command. With home C:\PO,
  // utility directory UTIL, data drive D: and company 01 it reads " C:\PO C:\PO\UTIL D:\01 C:\PO
  // D: \01".
  const std::string home = Runtime::GetDataPath();
  const std::string dataDrive = frame.Services().Area().GetLocationDrive(SystemPrefix);
  const std::string company = Join('\\', frame.Services().Installation().CompanyCode);
  return Join(' ', home, ' ', home, '\\', frame.Services().GetUtilityDirectory(), ' ', dataDrive,
              company, ' ', home, ' ', dataDrive, ' ', company);
}

void TransferToProgram(Frame& frame, const MenuItem& item, MenuPosition position) {
  Runtime& runtime = frame.Services();
  const std::string_view program = ProgramOfCommand(item.Command);
  // Codes 300 to 599 must have a program in the frame or on disk. From 600 on the command is taken
  // as it stands, without this test.
  const bool isApplication = item.Code < FirstLocalCode;
  if (isApplication && !frame.HasProgram(program) && !runtime.Files().FindProgram(program)) {
    ShowNotice(runtime, "Application Unavailable:", {item.Text + " is not currently installed."});
    return;
  }
  const std::string command = item.Command.empty() ? "" : item.Command + CommandTail(frame);
  if (!FitsRunRequest(command)) {
    ShowNotice(runtime, item.Text, {"The command of this option is too long to be run."});
    return;
  }
  if (item.Command == PayablesMenu) PrepareForPayablesMenu(frame);
  if (isApplication) {
    // Code 305 gives application 5. This follows the payables preparation, so the number from the
    // item's code is the one that stays.
    runtime.Area().Write(Shared::ApplicationNumber, item.Code - FirstApplicationCode);
  }
  LeaveToRun(frame, position, command, "TRANSFERRING CONTROL");
}

// Runs before the access check, so a refused choice is recorded too.
void RecordSelection(SharedProgramArea& area, const MenuItem& item, MenuPosition position) {
  area.SetProgramTitle(item.Text);
  area.Write(Shared::ItemParameter, item.Code);
  area.Write(Shared::MenuGroup, position.Group);
  // Another application's menu keeps a position of its own there.
  if (!item.Command.ends_with("DESK")) area.Write(Shared::MenuItem, position.Item);
}

}  // namespace

void RunMenuSelection(Frame& frame, const Menu& menu, MenuPosition position) {
  const MenuGroup& group = menu.Group(position.Group);
  // Items count from 1, so item 1 is element 0. With at, a number outside the group throws.
  const MenuItem& item = group.Items.at(position.Item - 1);
  RecordSelection(frame.Services().Area(), item, position);
  if (!CheckAccess(frame, item)) return;
  // Tested before the lock is taken, so there is none to give back.
  if (item.Command.starts_with('^')) {
    ShowNotice(frame.Services(), item.Text, {"This Option is currently disabled."});
    return;
  }
  if (!TakeMenuItemLock(frame, item)) return;
  frame.Common().HelpContext = item.HelpContext;
  if (item.Code < FirstApplicationCode) {
    StartInPlace(frame, group, item);
  } else {
    TransferToProgram(frame, item, position);
  }
  // Reached when the start was refused; otherwise the item would stay locked while the user is
  // back at the menu.
  frame.File(Slot::Locks).Unlock();
}

void StartBridge(Frame& frame, const Menu& menu, MenuPosition position) {
  // The bridge is not on the menu, so an item is made up for it. It goes through neither the
  // access check nor the item lock.
  const MenuItem bridge{.Text = std::string(BridgeProgram), .Command = std::string(BridgeProgram)};
  RecordSelection(frame.Services().Area(), bridge, position);
  SetAccessLetter(frame, ' ');
  StartInPlace(frame, menu.Group(position.Group), bridge);
}

}  // namespace podesk::menu
