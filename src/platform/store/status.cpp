/*
 * Turns a Status into its fixed text in capitals. The result points to a string literal, so it
 * stays valid for the whole run and the caller frees nothing.
 */
#include "platform/store/status.h"

namespace podesk {

std::string_view FileStatusText(Status status) {
  // There is no default case, so a compiler that checks switches over enums can point out a new
  // Status that has no text yet.
  switch (status) {
    case Status::Ok: return "NO ERROR";
    case Status::InvalidOperation: return "INVALID OPERATION";
    case Status::IoError: return "INPUT/OUTPUT ERROR";
    case Status::FileNotOpen: return "FILE NOT OPEN";
    case Status::KeyNotFound: return "KEY VALUE NOT FOUND";
    case Status::DuplicateKey: return "DUPLICATE KEY - ALREADY ON FILE";
    case Status::InvalidKeyNumber: return "INVALID KEY NUMBER";
    case Status::NoCurrentRecord: return "NO CURRENT RECORD";
    case Status::EndOfFile: return "END OF FILE";
    case Status::KeyNotModifiable: return "KEY MAY NOT BE CHANGED";
    case Status::InvalidFileName: return "INVALID FILE NAME";
    case Status::FileNotFound: return "FILE NOT FOUND";
    case Status::DiskFull: return "DISK FULL";
    case Status::WrongRecordLength: return "WRONG RECORD LENGTH";
    case Status::CreateRefused: return "FILE IS OPEN - CANNOT CREATE IT";
    case Status::InvalidLayout: return "INVALID KEY DEFINITION";
    case Status::DamagedFile: return "FILE IS DAMAGED";
    case Status::TransactionActive: return "A TRANSACTION IS ALREADY ACTIVE";
    case Status::NoTransaction: return "NO TRANSACTION IS ACTIVE";
    case Status::InvalidPosition: return "RECORD NO LONGER ON FILE";
    case Status::AccessDenied: return "ACCESS TO FILE DENIED";
    case Status::WrongOwner: return "WRONG OWNER NAME";
    case Status::Deadlock: return "TRANSACTION MUST BE REPEATED";
    case Status::Conflict: return "RECORD CHANGED BY ANOTHER USER";
    case Status::RecordLocked: return "RECORD IN USE";
    case Status::FileLocked: return "FILE IN USE";
    case Status::ServerLost: return "SERVER NO LONGER ACTIVE";
  }
  // Reached only by a number that is no enumerator, such as static_cast<Status>(7): the enum has
  // gaps, and a cast can put such a number into it.
  return "UNKNOWN FILE ERROR";
}

}  // namespace podesk
