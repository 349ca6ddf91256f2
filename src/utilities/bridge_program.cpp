/*
 * Passes the files on, runs the viewer as a child program, then clears the message line.
 */
#include "utilities/bridge_program.h"

namespace podesk::utilities {

void RunReturnBridge(Frame& frame) {
  frame.PassFilesOn();
  frame.Display().HideCursor();
  frame.Services().RunChildProgram(frame.Common().ViewerCommand);
  ClearMessageLine(frame.Services());
}

}  // namespace podesk::utilities
