/*
 * Builds files in a draft folder inside the root and brings them into place by renames. The
 * constructor takes the lock, completes a move that was cut short and starts an empty draft; the
 * caller fills it, checks for clashes and publishes. Renaming the draft to the finished folder is
 * the turning point: before it the draft is thrown away, after it the next NewRoot can complete
 * the move.
 */
#include "suite/new_root.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/runtime/settings.h"

namespace podesk::suite {
namespace {

namespace fs = std::filesystem;

// Relative to the folder; a folder stands before what is in it.
std::vector<fs::path> EverythingIn(const fs::path& folder) {
  // Collected in full first, because MoveIn renames files away while it goes through the names.
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    names.push_back(entry.path().lexically_relative(folder));
  }
  return names;
}

void FlushToDisk(const fs::path& path) {
  FileDescriptor file;
  if (file.Open(path, O_RDONLY) || fsync(file.Get()) != 0) {
    throw fs::filesystem_error("cannot flush", path, LastSystemError());
  }
}

}  // namespace

NewRoot::NewRoot(fs::path root)
    : root_(std::move(root)), draft_(root_ / ".init-draft"), finished_(root_ / ".init-finished") {
  // An absolute path makes the climb end at a folder that exists. With /a there and /a/b/c wanted,
  // it notes /a/b/c and /a/b.
  for (fs::path folder = fs::absolute(root_); !fs::exists(folder); folder = folder.parent_path()) {
    madeFolders_.push_back(folder);
  }
  fs::create_directories(root_);
  if (const auto error = lock_.Open(root_, O_RDONLY)) {
    throw fs::filesystem_error("cannot open", root_, error);
  }
  // The kernel drops this lock when the process dies, so a killed init does not block the next
  // one.
  if (flock(lock_.Get(), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error("another init is creating one at this moment");
  }
  if (fs::exists(finished_)) MoveIn();  // An init was killed half-way through that.
  if (fs::exists(SettingsPath(root_))) {
    throw std::runtime_error("it has one already; give another --root");
  }
  fs::remove_all(draft_);
  fs::create_directory(draft_);
}

NewRoot::~NewRoot() {
  std::error_code ignored;
  fs::remove_all(draft_, ignored);
  for (const fs::path& folder : madeFolders_) fs::remove(folder, ignored);  // Only if empty.
}

void NewRoot::CheckNothingIsInTheWay() const {
  for (const fs::path& name : EverythingIn(draft_)) {
    const bool bothFolders = fs::is_directory(draft_ / name) && fs::is_directory(root_ / name);
    // symlink_status also sees a link that leads nowhere. Renames replace files silently, so this
    // check belongs before Publish.
    if (!bothFolders && fs::exists(fs::symlink_status(root_ / name))) {
      throw std::runtime_error(name.string() +
                               " is there already; move it away, or give another --root");
    }
  }
}

void NewRoot::Publish() {
  for (const fs::path& name : EverythingIn(draft_)) {
    if (fs::is_regular_file(draft_ / name)) FlushToDisk(draft_ / name);
  }
  fs::rename(draft_, finished_);
  MoveIn();
}

void NewRoot::MoveIn() const {
  for (const fs::path& name : EverythingIn(finished_)) {
    if (fs::is_directory(finished_ / name)) {
      // A folder that is there already is no error, so a repeated move gets past it.
      fs::create_directory(root_ / name);
    } else if (finished_ / name != SettingsPath(finished_)) {
      fs::rename(finished_ / name, root_ / name);
    }
  }
  // Already gone if an earlier move was stopped between this rename and the end of the clean-up.
  if (fs::exists(SettingsPath(finished_))) fs::rename(SettingsPath(finished_), SettingsPath(root_));
  fs::remove_all(finished_);
  FlushToDisk(root_);
}

}  // namespace podesk::suite
