#pragma once

// A program that ends without naming the next one may leave a request in the shared program area
// for the workstation to carry out.

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/shared_area.h"

namespace podesk {

struct RunRequest {
  std::string Program;        // With its command tail.
  std::string ReturnProgram;  // Empty when nothing is to follow.
};

// The program's name in a command. A tail follows it after a blank or begins with a slash.
std::string_view ProgramOfCommand(std::string_view command);

// Whether a request has room for the whole command. One that has not must not be posted.
bool FitsRunRequest(std::string_view command);

void PostRunRequest(SharedProgramArea& area, std::string_view program,
                    std::string_view returnProgram, int count);
void PostSingleRunRequest(SharedProgramArea& area, std::string_view program);

// The request that was posted, which is then no longer there.
std::optional<RunRequest> TakeRunRequest(SharedProgramArea& area);

}  // namespace podesk
