/*
 * Draws a message window through the frame, text first and key help second; ShowUntilEsc then
 * waits for Esc.
 */
#include "frame/status_window.h"

namespace podesk {

void ShowWindow(Frame& frame, std::string_view text, std::string_view keyHelp) {
  frame.OpenStatusWindow(text);
  frame.ShowMessageLine(keyHelp, MessageMode::KeyHelp);
}

void ShowUntilEsc(Frame& frame, std::string_view text, std::string_view keyHelp) {
  ShowWindow(frame, text, keyHelp);
  WaitUntilKey(frame.Services(), Key::Esc);
}

}  // namespace podesk
