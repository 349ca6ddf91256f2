/*
 * Passes the next program's name through fixed places in the shared area. The post functions write
 * a code and two names; TakeRunRequest recognises the code, clears it and reads the names back. A
 * full request carries its own return program, a single one gives none.
 */
#include "platform/runtime/run_request.h"

#include "platform/runtime/text.h"

namespace podesk {
namespace {

// The explicit length is needed because the text begins with a zero byte; without it the view
// would be empty and every code would match.
constexpr std::string_view FullRequest("\0\1", 2);
constexpr std::string_view SingleRequest = "1";

void WriteNames(SharedProgramArea& area, std::string_view program, std::string_view returnProgram) {
  // The carriage return marks the end, so remains of a longer name behind it are not read.
  area.Write(Shared::RequestProgram, Join(program, '\r'));
  area.Write(Shared::RequestReturn, Join(returnProgram, '\r'));
}

std::string ReadName(const SharedProgramArea& area, SharedText place) {
  const std::string text = area.Read(place);
  // Without a carriage return the whole place is the name.
  return text.substr(0, text.find('\r'));
}

}  // namespace

std::string_view ProgramOfCommand(std::string_view command) {
  // Both "SALES /X" and "SALES/X" give "SALES".
  return command.substr(0, command.find_first_of(" /"));
}

bool FitsRunRequest(std::string_view command) {
  return Length(command) <= Shared::RequestProgram.Length;
}

void PostRunRequest(SharedProgramArea& area, std::string_view program,
                    std::string_view returnProgram, int count) {
  // The third byte tells whether the count is above 99: 99 gives 0, 100 gives 1.
  area.Write(Shared::RequestCode, Join(FullRequest, count > 99 ? '\1' : '\0'));
  WriteNames(area, program, returnProgram);
}

void PostSingleRunRequest(SharedProgramArea& area, std::string_view program) {
  area.Write(SharedText{Shared::RequestCode.Offset, 1}, SingleRequest);
  WriteNames(area, program, program);
}

std::optional<RunRequest> TakeRunRequest(SharedProgramArea& area) {
  const std::string code = area.Read(Shared::RequestCode);
  // Cleared before the check, so a request is taken once and an unknown code is dropped. The names
  // stay readable.
  area.Write(Shared::RequestCode, "");
  const bool full = code.starts_with(FullRequest);
  if (!full && !code.starts_with(SingleRequest)) return std::nullopt;
  return RunRequest{ReadName(area, Shared::RequestProgram),
                    full ? ReadName(area, Shared::RequestReturn) : ""};
}

}  // namespace podesk
