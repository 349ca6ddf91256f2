#pragma once

#include <optional>

#include "platform/terminal/key.h"
#include "platform/terminal/screen.h"

namespace podesk {

enum class Tone { Attention, Reject };

// The user's terminal: what shows a Screen and delivers keys.
class Console {
 public:
  virtual ~Console() = default;

  virtual void Show(const Screen& screen) = 0;

  // As Show, for use during long work: cheap, because most calls send nothing.
  virtual void ShowProgress(const Screen& screen) = 0;

  // Shows the screen and waits for a key.
  virtual Key ReadKey(const Screen& screen) = 0;

  // A key that was typed ahead. Never waits for one.
  virtual std::optional<Key> PollKey() = 0;

  virtual void FlushTypeAhead() = 0;
  virtual void Sound(Tone tone) = 0;

  // Hands the terminal, in the state the shell left it in, to a child program, and takes it back.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace podesk
