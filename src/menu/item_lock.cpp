#include "menu/item_lock.h"

#include <algorithm>

#include "common/numbers.h"
#include "records/utility_files.h"

namespace podesk::menu {
namespace {

// A file holds one lock at a time, so the locks that must be free are taken through a second slot.
constexpr Slot TestedLocks{28};

constexpr int OwnerRow = 23;
constexpr int MaxOwnerText = 35;

struct LockRow {
  int Own;
  std::vector<int> MustBeFree;
};

const LockRow* FindLockRow(int lockGroup) {
  static const LockRow MenuLockTable[] = {{140, {80, 82}}, {142, {144}}, {144, {142}}};
  if (lockGroup < 1 || lockGroup > std::ssize(MenuLockTable)) return nullptr;
  return &MenuLockTable[lockGroup - 1];
}

std::string KeyOf(int number) { return Record().Set(LockOwnerRecord::Number, number).Bytes(); }

const Record* FindOwner(Frame& frame, int lock) {
  return frame.File(Slot::Locks).Find(KeyOf(lock + 1));
}

void OpenTestedLocks(Frame& frame) {
  const SavedScreen saved(frame.Display());  // A wait for a lock must not read "OPENING FILE".
  frame.OpenFileSlot(TestedLocks, LockOwnerRecord::FileName);
}

// A tested lock is held until the own one is, and all workstations lock in rising order. So of two
// that choose conflicting items at the same moment exactly one gets in.
std::optional<int> FirstRefusedLock(Frame& frame, const LockRow& row) {
  std::vector<int> locks = row.MustBeFree;
  locks.push_back(row.Own);
  std::ranges::sort(locks);
  OpenTestedLocks(frame);
  const auto refused = std::ranges::find_if(locks, [&](int lock) {
    return IsRefusedLock(
        frame.File(lock == row.Own ? Slot::Locks : TestedLocks).TryLock(KeyOf(lock)));
  });
  frame.CloseFileSlot(TestedLocks);
  return refused != locks.end() ? std::optional(*refused) : std::nullopt;
}

bool WriteOwner(Frame& frame, int lock, std::string_view itemText) {
  using namespace LockOwnerRecord;
  const Record* stored = FindOwner(frame, lock);
  if (stored == nullptr) return true;
  const std::string& user = frame.Services().GetUtilityDirectory();
  const std::string& work = frame.Services().GetWorkDirectory();
  Record owner = *stored;
  owner.Set(UserName, user).Set(ItemText, itemText);
  owner.Set(StationNumber, NearestInteger(NumberValue(work.substr(user.size()))));
  return frame.File(Slot::Locks).TryUpdate(owner) == Status::Ok;
}

std::string OwnerMessage(const Record& owner) {
  using namespace LockOwnerRecord;
  std::string user(TrimText(owner[UserName]));
  if (!IsBlank(owner.Text(StationNumber))) user += "." + ZeroPadNumber(owner[StationNumber], 3);
  return Join("ACCESS DENIED - ", TrimText(owner[ItemText]).substr(0, MaxOwnerText - user.size()),
              " is currently in use by user ", user);
}

void ShowOwner(Frame& frame, int lock) {
  const Record* owner = FindOwner(frame, lock);
  const std::string message = OwnerMessage(owner != nullptr ? *owner : Record());
  const ColourPair colours = frame.Colours().Reverse;
  frame.Display().Blank(OwnerRow, 1, Screen::Columns - 1, colours);
  frame.Display().Write(OwnerRow, std::max(CentreOffset(Screen::Columns, message), 1), message,
                        colours);
  frame.ShowMessageLine("<Enter>=Continue", MessageMode::KeyHelp);
  SoundUntilKey(frame.Services(), Key::Enter);
}

}  // namespace

bool TakeMenuItemLock(Frame& frame, const MenuItem& item) {
  const LockRow* row = FindLockRow(item.LockGroup);
  if (row == nullptr) return true;
  const std::optional<int> refused = FirstRefusedLock(frame, *row);
  if (!refused && WriteOwner(frame, row->Own, item.Text)) return true;
  frame.File(Slot::Locks).Unlock();
  if (refused) ShowOwner(frame, *refused);
  return false;
}

}  // namespace podesk::menu
