#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/screen_map.h"
#include "fuzz/stored_checks.h"
#include "fuzz/typed_texts.h"

namespace podesk::test {

// The invariants of the walk on the data-entry programs. After each key: one that sounded the tone
// and kept the cursor where it was changed no other field. After each key that wrote, and when the
// program ends: what it stored holds together with the code files and with what was typed. A
// fault fails the test with the keys that the program was given and the screen.
class Watch {
 public:
  explicit Watch(TestCompany& company) : company_(company) {}

  // `writes` counts the writes of the workstation's store so far.
  void Start(std::string_view program, Frame& frame, std::int64_t writes);
  void End(const Screen& screen, std::int64_t writes);

  // When the program waits for a key: what the last key did.
  void See(const Screen& screen, bool toneSounded, std::int64_t writes);
  void Press(Key key);

 private:
  void CheckTone(const std::optional<SheetView>& after, const Screen& screen);
  void CheckStoredRecords(const Screen& screen);
  FileContents ReadWatchedFiles();
  void Remember(const FileContents& stored);
  void Report(std::string_view fault, const Screen& screen);

  TestCompany& company_;
  bool watching_ = false;
  std::string program_;
  ScreenMap map_;
  CheckedSetUp setUp_;
  TypedTexts typed_;
  FileContents stored_;
  // Every record that the files held since the program started, and the lines of import files.
  FileContents seen_;
  std::set<std::string> seenBytes_;
  std::int64_t writes_ = 0;
  std::vector<Key> keys_;  // Since the program started.
  std::optional<Screen> lastScreen_;
  std::optional<SheetView> lastView_;
  bool reported_ = false;
};

}  // namespace podesk::test
