/*
 * Leaves the menu in one of three ways. All save the menu position first, then post a run request
 * and call Frame::Leave last, so that both are in the shared area by the time the menu ends.
 */
#include "menu/exits.h"

#include "frame/workstation.h"
#include "platform/runtime/run_request.h"

namespace podesk::menu {
namespace {

constexpr int RequestCount = 100;

void SaveMenuPosition(Frame& frame, MenuPosition position, std::string_view message) {
  frame.ShowMessageLine(message);
  frame.Services().ShowProgress();
  frame.CloseAllFileSlots();
  SharedProgramArea& area = frame.Services().Area();
  area.Write(Shared::MenuGroup, position.Group);
  area.Write(Shared::MenuItem, position.Item);
  area.Write(Shared::MenuStartState, MenuStart::Full);
}

}  // namespace

void LeaveToRun(Frame& frame, MenuPosition position, std::string_view command,
                std::string_view message) {
  SaveMenuPosition(frame, position, message);
  // Names the menu as return program, so Workstation starts it again after the command.
  PostRunRequest(frame.Services().Area(), command, MenuProgram, RequestCount);
  Frame::Leave();
}

void ReturnToMasterMenu(Frame& frame, MenuPosition position) {
  SaveMenuPosition(frame, position, "RETURNING TO MASTER MENU");
  // The empty return program makes Workstation::CarryOutRunRequest give no next name, which ends
  // the run.
  PostRunRequest(frame.Services().Area(), MasterMenuProgram, "", RequestCount);
  Frame::Leave();
}

void ReturnToOperatingSystem(Frame& frame, MenuPosition position) {
  SaveMenuPosition(frame, position, "RETURNING TO OPERATING SYSTEM");
  PostSingleRunRequest(frame.Services().Area(), MenuProgram);
  Frame::Leave();
}

}  // namespace podesk::menu
