#pragma once

#include <string_view>

namespace podesk {

// The outcome of a record-manager operation. Users see these numbers in error windows.
enum class [[nodiscard]] Status{
    Ok = 0,
    InvalidOperation = 1,
    IoError = 2,
    FileNotOpen = 3,
    KeyNotFound = 4,
    DuplicateKey = 5,
    InvalidKeyNumber = 6,
    NoCurrentRecord = 8,
    EndOfFile = 9,
    KeyNotModifiable = 10,
    InvalidFileName = 11,
    FileNotFound = 12,
    DiskFull = 18,
    WrongRecordLength = 22,
    CreateRefused = 25,
    InvalidLayout = 27,
    DamagedFile = 30,
    TransactionActive = 37,
    NoTransaction = 39,
    InvalidPosition = 43,
    AccessDenied = 46,
    WrongOwner = 51,
    Deadlock = 78,  // The transaction lost to another one and may simply be run again.
    Conflict = 80,
    RecordLocked = 84,
    FileLocked = 85,
    ServerLost = 91,
};

std::string_view FileStatusText(Status status);

constexpr bool IsRefusedLock(Status status) {
  return status == Status::RecordLocked || status == Status::FileLocked;
}

}  // namespace podesk
