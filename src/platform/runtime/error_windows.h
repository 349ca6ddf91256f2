#pragma once

// Each window waits for the user and then puts the screen back.

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime.h"

namespace podesk {

struct RunError {
  int Number = 0;
  std::string Text;
  std::source_location Place;
};

enum class Retry { Offered, NotOffered };

// True when the user chose to try again.
bool ShowRunTimeError(Runtime& runtime, const RunError& error, std::string_view program,
                      std::string_view title, Retry retry);

struct FileError {
  int Slot = 0;
  std::string FileName;
  int OperationNumber = 0;
  int KeyNumber = 0;
  std::string KeyBuffer;
  Status Outcome = Status::Ok;
  std::string Detail;  // Shown in place of the status text.
};

void ShowFileError(Runtime& runtime, const FileError& error, std::string_view title);

// A window with these lines, left with Esc.
void ShowNotice(Runtime& runtime, std::string_view heading, const std::vector<std::string>& lines);

}  // namespace podesk
