#pragma once

// The frame of every pop-up. Nothing here saves the screen; that is the caller's business.

#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace podesk {

enum class WindowStyle {
  WithPromptLine,  // The title stands in the top border; a prompt line follows the body.
  WithTitleLine,   // The title, if there is one, has a line of its own above the body.
};

struct WindowShape {
  int Top = 1;
  int Left = 1;
  int BodyLines = 0;
  int Width = 0;  // With the frame.
};

// A double-line frame with a blank body and a shadow on the left and below.
void DrawWindow(Runtime& runtime, WindowShape shape, WindowStyle style, std::string_view title,
                ColourPair colours);

// Writes the prompt, inverted, into the last inner line of the frame whose corner is at that place.
// Row 25, column 1 stands for the message line.
void ShowFramePrompt(Screen& screen, int top, int left, std::string_view prompt);

// "|" separates items, and "~" before one of UDLRHV is an arrow.
std::string ExpandPromptText(std::string_view prompt);

// Shows lines that each end in "~" in the middle of the screen until the user presses Esc.
void ShowMessageBox(Runtime& runtime, std::string_view message);

// For the life of a window that takes over the keyboard: says so in the shared program area, hides
// the cursor, and puts the screen back at the end.
class ModalWindow {
 public:
  explicit ModalWindow(Runtime& runtime);
  ModalWindow(const ModalWindow&) = delete;
  ModalWindow& operator=(const ModalWindow&) = delete;
  ~ModalWindow() { runtime_.Area().Write(Shared::WindowWord, previousWord_); }

  // Takes the window off the screen, so that it can be drawn in another size.
  void Erase();

 private:
  Runtime& runtime_;
  SavedScreen saved_;
  int previousWord_;
};

}  // namespace podesk
