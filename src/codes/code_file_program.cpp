/*
 * Starts the maintenance form that the menu item's parameter selects, pairing each choice with its
 * screen. The FOB and ship-via codes share one form and differ only in the screen.
 */
#include "codes/code_file_program.h"

#include "codes/adjustment_form.h"
#include "codes/code_form.h"
#include "codes/options_form.h"

namespace podesk::codes {
namespace {

// Takes the screen by value, so the form works on a copy that lives until Run returns.
template <typename Form>
void Maintain(Frame& frame, MaintenanceScreen screen) {
  Form(frame, screen).Run();
}

void ReportInvalidChoice(Frame& frame) {
  frame.OpenStatusWindow("*** INVALID SPEC FILE ASSIGNMENT ***");
  ShowStatus(frame.Services(), "ABORTING", StatusRow + 2);
  frame.Services().Pause(MessagePause);
}

}  // namespace

void CodeFileMaintenanceMain(Frame& frame) {
  switch (Choice{frame.Services().Area().Read(Shared::ItemParameter)}) {
    case Choice::Options: return Maintain<OptionsForm>(frame, OptionsScreen());
    case Choice::Fob: return Maintain<CodeForm>(frame, FobScreen());
    case Choice::ShipVia: return Maintain<CodeForm>(frame, ShipViaScreen());
    case Choice::Adjustments: return Maintain<AdjustmentForm>(frame, AdjustmentScreen());
  }
  // Reached only when the parameter matches none of the choices, as every case returns.
  ReportInvalidChoice(frame);
}

}  // namespace podesk::codes
