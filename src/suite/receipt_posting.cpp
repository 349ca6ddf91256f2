/*
 * Opens the status window, resets the key input and shows a message box; no posting is attempted.
 */
#include "suite/receipt_posting.h"

#include "common/windows.h"

namespace podesk::suite {

void RunReceiptPosting(Frame& frame) {
  frame.OpenStatusWindow();
  frame.Services().ResetKeyInput();
  ShowMessageBox(frame.Services(),
                 "Receipt posting (RCVPOST) is not installed.~"
                 "Nothing was posted; the orders stay selected.~");
}

}  // namespace podesk::suite
