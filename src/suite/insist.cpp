/*
 * Turns any status but Ok into a std::runtime_error that gives the place, the status as text and
 * number, and advice for some of them.
 */
#include "suite/insist.h"

#include <stdexcept>

#include "platform/runtime/text.h"

namespace podesk::suite {
namespace {

// Each piece of advice brings its own semicolon, so a status without any adds nothing to the end
// of the message.
std::string_view Advice(Status status) {
  switch (status) {
    case Status::RecordLocked:
    case Status::FileLocked:
    case Status::Conflict:
    case Status::Deadlock: return "; another user is at work on it, so try again in a moment";
    case Status::DuplicateKey: return "; its keys belong to two different records";
    case Status::DiskFull: return "; make room on the disk and try again";
    case Status::AccessDenied: return "; check the permissions of the data root";
    case Status::DamagedFile: return "; restore the database from a backup";
    default: return "";
  }
}

}  // namespace

void Insist(Status status, std::string_view place) {
  if (status == Status::Ok) return;
  throw std::runtime_error(Join(place, ": ", FileStatusText(status), " (status ",
                                std::to_string(static_cast<int>(status)), ")", Advice(status)));
}

}  // namespace podesk::suite
