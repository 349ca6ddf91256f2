/*
 * Stands between a record manager and a real store, so that a test can count the calls and make a
 * chosen write fail or be interrupted. Every write asks Fails() first, which numbers the writes
 * from 0 and compares that number with the two armed ones. Reads are only counted, and the
 * remaining calls pass straight through.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/store/store.h"

namespace podesk::test {

// Forwards to a real store, counts what passes, and fails where it is told to.
class FaultyStore final : public Store {
 public:
  explicit FaultyStore(std::unique_ptr<Store> real) : real_(std::move(real)) {}

  // After `succeeding` more writes, one fails. Creates, inserts, updates, deletes and the commits
  // of units are writes.
  void FailWriteAfter(int succeeding, Status status = Status::IoError) {
    // With 5 writes done and `succeeding` 2, the armed number is 7: writes 5 and 6 pass and write
    // 7 fails. Later ones pass again, as the count has moved on.
    failingWrite_ = writes_ + succeeding;
    failure_ = status;
  }
  // The first condition is needed because the unarmed value, -1, is below every count.
  bool HasFailed() const { return failingWrite_ >= 0 && writes_ > failingWrite_; }

  // After `succeeding` more writes, `event` happens just before the next one.
  void InterruptAfter(int succeeding, std::function<void()> event) {
    interruptedWrite_ = writes_ + succeeding;
    interruption_ = std::move(event);
  }

  std::int64_t Reads() const { return reads_; }
  std::int64_t Writes() const { return writes_; }

  Status Create(std::string_view path, const FileLayout& layout, std::string_view owner) override {
    // A write that fails here never reaches the real store, so nothing is changed there.
    return Fails() ? failure_ : real_->Create(path, layout, owner);
  }
  Status Open(std::string_view path, StoredFile& file) override { return real_->Open(path, file); }
  void Close(const StoredFile& file) override { real_->Close(file); }
  Status Count(const StoredFile& file, std::int64_t& count) override {
    return real_->Count(file, count);
  }
  Status Seek(const StoredFile& file, int keyNumber, Direction direction, const KeyPlace& from,
              StoredRecord& found) override {
    // Counted before the call, so a seek that finds nothing counts too.
    ++reads_;
    return real_->Seek(file, keyNumber, direction, from, found);
  }
  Status Step(const StoredFile& file, RecordPosition after, StoredRecord& found) override {
    ++reads_;
    return real_->Step(file, after, found);
  }
  Status Insert(const StoredFile& file, std::string_view bytes, RecordPosition& position) override {
    return Fails() ? failure_ : real_->Insert(file, bytes, position);
  }
  Status Update(const StoredFile& file, const StoredRecord& asRead,
                std::string_view bytes) override {
    return Fails() ? failure_ : real_->Update(file, asRead, bytes);
  }
  Status Delete(const StoredFile& file, const StoredRecord& asRead) override {
    return Fails() ? failure_ : real_->Delete(file, asRead);
  }
  Status Lock(const StoredFile& file, RecordPosition position) override {
    return real_->Lock(file, position);
  }
  void Unlock(const StoredFile& file, RecordPosition position) override {
    real_->Unlock(file, position);
  }
  Status Begin(TransactionKind kind) override {
    // Commit is not told the kind, so it is kept from here.
    transaction_ = kind;
    return real_->Begin(kind);
  }
  Status Commit() override {
    // For any other kind Fails() is not even called, so such a commit leaves the count as it is.
    return transaction_ == TransactionKind::Unit && Fails() ? failure_ : real_->Commit();
  }
  void Rollback() override { real_->Rollback(); }

 private:
  bool Fails() {
    // The count has not moved yet, so the event must write through another store: a write through
    // this one would set it off again.
    if (writes_ == interruptedWrite_) interruption_();
    // A write that fails is counted like one that succeeds.
    return writes_++ == failingWrite_;
  }

  std::unique_ptr<Store> real_;
  std::int64_t reads_ = 0, writes_ = 0, failingWrite_ = -1, interruptedWrite_ = -1;
  std::function<void()> interruption_;
  Status failure_ = Status::IoError;
  TransactionKind transaction_ = TransactionKind::Snapshot;
};

}  // namespace podesk::test
