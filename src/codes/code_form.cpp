/*
 * Maintains short code records, using the general record form with all of its actions, from Add to
 * Prior.
 */
#include "codes/code_form.h"

#include "records/payables.h"

namespace podesk::codes {
namespace {

constexpr Slot Codes{14};

}  // namespace

CodeForm::CodeForm(Frame& frame, MaintenanceScreen& screen)
    : RecordForm(frame, screen, frame.OpenFileSlot(Codes, CodeDescription::FileName),
                 {"Add", "Change", "Delete", "Inquire", "First", "Last", "Next", "Prior"}) {}

std::optional<Record> CodeForm::RecordToStore(const Record& /*stored*/) {
  // Packs every field of the screen into a fresh record, so nothing of the stored one is carried
  // over.
  return PackRecordFields(Record(CodeDescription::RecordLength), Table().FirstField);
}

}  // namespace podesk::codes
