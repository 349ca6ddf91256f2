/*
 * Runs programs in a loop until none is named next or one fails. StartProgram gives the name that
 * the program handed over; if there is none, CarryOutRunRequest looks for a posted request. The
 * shared failure_ stops the loop and becomes the result of Run.
 */
#include "frame/workstation.h"

#include <algorithm>

#include "platform/runtime/run_request.h"

namespace podesk {

std::string Workstation::Run(std::string_view firstProgram) {
  try {
    for (std::string next(firstProgram); !next.empty() && failure_.empty();) {
      next = StartProgram(next);
      if (next.empty() && failure_.empty()) next = CarryOutRunRequest();
    }
  } catch (const ProgramExit& exit) {
    failure_ = exit.Failure;
  }
  // Reached after a normal end and after a ProgramExit alike, so work files go in both cases.
  runtime_.Files().RemoveWorkFiles(DataPaths(runtime_).WorkDirectory());
  return failure_;
}

std::string Workstation::StartProgram(std::string_view name) {
  Frame frame(runtime_, common_, programs_, name);
  // A menu that ends in an error must not be started again.
  if (name == MenuProgram) frame.EndWithRunRequest();
  try {
    const auto program = std::ranges::find(programs_, name, &Program::Name);
    if (program != programs_.end()) {
      program->Run(frame);
    } else {
      frame.DropOutput();
      ShowNotInstalled(name);
    }
  } catch (const ProgramExit& exit) {
    // An exit without a reason is an ordinary way to leave a program; one with a reason goes on to
    // Run, which stops.
    if (!exit.Failure.empty()) throw;
  }
  failure_ = frame.Failure();
  return frame.HandOver();
}

std::string Workstation::CarryOutRunRequest() {
  const auto request = TakeRunRequest(runtime_.Area());
  // A request without a return program ends the run, whatever program it names.
  if (!request || request->ReturnProgram.empty()) return "";
  std::string name(ProgramOfCommand(request->Program));
  // A program from the table is returned for Run to start; another is run as a child, after which
  // the return program follows.
  if (std::ranges::find(programs_, name, &Program::Name) != programs_.end()) return name;
  // A command tail may follow the name without a blank.
  if (!runtime_.RunChildProgram(Join(name, ' ', request->Program.substr(name.size())))) {
    ShowNotInstalled(name);
  }
  return request->ReturnProgram;
}

void Workstation::ShowNotInstalled(std::string_view name) {
  ShowNotice(runtime_, "Application Unavailable:", {Join(name, " is not installed.")});
}

}  // namespace podesk
