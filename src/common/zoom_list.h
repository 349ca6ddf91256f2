#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/zoom_definition.h"
#include "platform/store/record_manager.h"

namespace podesk {

// The records that a zoom window lists, one page at a time, with a current line. Reads no more than
// a page needs. When a read fails, the list acts as if it had ended and Failure says why.
class ZoomList {
 public:
  struct Line {
    RecordPosition Position = 0;
    std::string Text;
  };

  // The file and the definition must outlive the list.
  ZoomList(KeyedFile& file, const ZoomDefinition& definition, std::string restriction);

  const std::vector<Line>& Page() const { return page_; }
  // An index into the page.
  int Current() const { return current_; }
  Status Failure() const { return failure_; }

  void ShowFirstPage();
  void MoveByLine(Direction direction);
  void MoveByPage(Direction direction);
  // To the page's outermost line or, from there, to the list's.
  void MoveToEnd(Direction direction);

  // Goes to the first line at or behind the typed text. False, with nothing changed, if there is
  // none.
  bool Search(std::string_view typed);
  bool CurrentLineBeginsWith(std::string_view typed) const;
  // In the whole list.
  bool AnyLineBeginsWith(std::string_view typed);

  // The result columns of the current line. Nothing when another user has deleted its record.
  std::optional<std::string> Result();

 private:
  bool Succeeded(Status status);
  bool IsListed() const;
  bool Read(Operation operation, std::string_view keyValue, Direction direction);
  bool ReadOutermost(Direction direction);
  bool ReadOn(Direction direction);
  bool ReadBeyondPage(Direction direction);
  Line CurrentRecordLine() const;
  std::vector<Line> ReadPage(Direction direction);
  void ShowEnd(Direction end);
  int OutermostLine(Direction direction) const;

  KeyedFile& file_;
  const ZoomDefinition& definition_;
  std::string restriction_;
  std::vector<Line> page_;
  int current_ = 0;
  Status failure_ = Status::Ok;
};

}  // namespace podesk
