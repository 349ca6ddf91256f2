#pragma once

#include <string_view>

#include "frame/frame.h"

namespace podesk::reports {

// Asks, under the program's title, where a report is to go: to a printer, the screen or a disk
// file. Opens that as CommonBlock::Output and, unless it is a printer, sets the viewer command.
// False when the user left with Esc.
//
// A caller may offer a fourth output, which is a disk file too. With "WORKSHEET" in its text the
// file ends in ".WKS", or in the extension that follows a comma there.
bool SelectReportOutput(Frame& frame, PrintWidth width, std::string_view fourthOutput = {});

// Shows the last screen or disk output until the user leaves the viewer.
void RunViewer(Frame& frame);

}  // namespace podesk::reports
