/*
 * Passes one workstation's calls on to the store and keeps what its open files share: the
 * directory, the transaction and one StoredFile for each canonical path. The first open of a path
 * makes that entry, every KeyedFile on it refers to it, and closing the last one removes it. The
 * end of a transaction goes to the store first and then to each open file.
 */
#include "platform/store/record_manager.h"

#include <algorithm>

#include "platform/store/owner_name.h"

namespace podesk {

Status RecordManager::Create(std::string_view path, const FileLayout& layout,
                             const std::string& ownerName) {
  const auto name = CanonicalPath(path, directory_);
  if (!name) return Status::InvalidFileName;
  if (!layout.IsValid()) return Status::InvalidLayout;
  if (transaction_ == TransactionKind::Snapshot) return Status::AccessDenied;
  // This workstation's own open files refuse the creation as well.
  if (storedFiles_.contains(*name)) return Status::CreateRefused;

  // Emptying a file takes its owner name just as opening it does.
  std::unique_ptr<KeyedFile> existing;
  const Status opened = Open(*name, existing, OpenMode::ReadOnly, ownerName);
  if (opened != Status::Ok && opened != Status::FileNotFound) return opened;
  // The file opened for the check has to be closed again, or it would itself stand in the way of
  // the creation.
  existing.reset();

  const auto ownerHash = HashOwnerName(ownerName);
  return ownerHash ? store_.Create(*name, layout, *ownerHash) : Status::IoError;
}

Status RecordManager::Open(std::string_view path, std::unique_ptr<KeyedFile>& file, OpenMode mode,
                           const std::string& ownerName) {
  const auto name = CanonicalPath(path, directory_);
  if (!name) return Status::InvalidFileName;
  if (!storedFiles_.contains(*name)) {
    StoredFile stored;
    if (const Status status = store_.Open(*name, stored); status != Status::Ok) return status;
    storedFiles_.emplace(*name, std::move(stored));
  }
  // Open files may hold this reference, because a map leaves its other elements in place when one
  // is added or removed.
  const StoredFile& stored = storedFiles_.at(*name);
  std::unique_ptr<KeyedFile> opened(new KeyedFile(*this, stored, mode));
  // Entered before the owner is checked, so that a refused file is closed in the usual way when
  // `opened` is destroyed.
  openFiles_.push_back(opened.get());
  if (!OwnerNameFits(ownerName, stored.OwnerHash)) return Status::WrongOwner;
  file = std::move(opened);
  return Status::Ok;
}

Status RecordManager::TestFileExists(std::string_view path) {
  std::unique_ptr<KeyedFile> file;
  const Status status = Open(path, file, OpenMode::ReadOnly);
  if (status == Status::InvalidFileName) return Status::FileNotFound;
  // A wrong owner name still proves that the file exists.
  return status == Status::WrongOwner ? Status::Ok : status;
}

Status RecordManager::SetDirectory(std::string_view path) {
  // A relative path starts from the present directory, which stays in force if the new one is
  // refused.
  auto directory = CanonicalPath(path, directory_);
  if (!directory) return Status::InvalidFileName;
  directory_ = std::move(*directory);
  return Status::Ok;
}

Status RecordManager::Begin(TransactionKind kind) {
  if (transaction_) return Status::TransactionActive;
  const Status status = store_.Begin(kind);
  if (status == Status::Ok) transaction_ = kind;
  return status;
}

Status RecordManager::Commit() {
  if (!transaction_) return Status::NoTransaction;
  const Status status = store_.Commit();
  // A failed commit ends the transaction too, and the open files are told that it was not
  // committed.
  if (status != Status::Ok) store_.Rollback();
  EndTransaction(status == Status::Ok);
  return status;
}

void RecordManager::Rollback() {
  if (!transaction_) return;
  store_.Rollback();
  EndTransaction(false);
}

void RecordManager::EndTransaction(bool committed) {
  transaction_.reset();
  for (KeyedFile* file : openFiles_) file->EndTransaction(committed);
}

void RecordManager::Closed(const KeyedFile& file) {
  // The file leaves the list first, or it would be found to share the entry with itself.
  std::erase(openFiles_, &file);
  const auto sharesFile = [&](const KeyedFile* other) { return &other->stored_ == &file.stored_; };
  if (std::ranges::any_of(openFiles_, sharesFile)) return;
  store_.Close(file.stored_);
  // This destroys what file.stored_ refers to, so the closing file must not use it afterwards.
  storedFiles_.erase(storedFiles_.find(file.stored_.Path));
}

bool RecordManager::HoldsLock(const StoredFile& file, RecordPosition position) const {
  return std::ranges::any_of(openFiles_, [&](const KeyedFile* open) {
    // Files opened on one path share one StoredFile, so comparing addresses is enough. The file
    // that asks is searched as well.
    return &open->stored_ == &file && open->HasLockOn(position);
  });
}

}  // namespace podesk
