#include "suite/viewer.h"

#include "platform/runtime/prompts.h"

namespace podesk::suite {

void ViewFile(Runtime& runtime, std::string_view path) {
  runtime.Display().Clear(runtime.Colours().Normal);
  int row = 0;
  for (const auto& line : runtime.Files().ReadLines(path).value_or(std::vector<std::string>{})) {
    runtime.Display().Write(++row, 1, line, runtime.Colours().Normal);
  }
  SetMessageLine(runtime, MessageMode::KeyHelp, "<Esc>=Exit");
  WaitUntilKey(runtime, Key::Esc);
}

}  // namespace podesk::suite
