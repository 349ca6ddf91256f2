#include "changes/change_entry.h"

#include "changes/change_grid.h"
#include "changes/change_session.h"

namespace podesk::changes {

void RunLineItemChanges(Frame& frame) {
  frame.SetProgramTitle("ENTER LINE ITEM CHANGES");
  ChangeSession session(frame);
  const ChangeScreen screen = LayoutChangeScreen(frame.Options());
  ChangeGrid grid(frame, screen, session.Rows());
  while (grid.RunChangeEntryLoop()) {
    if (session.RecordSession()) return;
    grid.ForgetTypedFields();  // The rows may have been brought up to date from the file.
  }
}

}  // namespace podesk::changes
