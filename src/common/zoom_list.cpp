#include "common/zoom_list.h"

#include <algorithm>

namespace podesk {
namespace {

constexpr int LongestKey = 255;

Direction Opposite(Direction direction) {
  return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

Operation StepOf(Direction direction) {
  return direction == Direction::Forward ? Operation::GetNext : Operation::GetPrevious;
}

}  // namespace

ZoomList::ZoomList(KeyedFile& file, const ZoomDefinition& definition, std::string restriction)
    : file_(file), definition_(definition), restriction_(std::move(restriction)) {}

void ZoomList::ShowFirstPage() { ShowEnd(Direction::Backward); }

void ZoomList::MoveByLine(Direction direction) {
  const bool forward = direction == Direction::Forward;
  if (current_ != OutermostLine(direction)) {
    current_ += forward ? 1 : -1;
  } else if (ReadBeyondPage(direction)) {
    page_.insert(forward ? page_.end() : page_.begin(), CurrentRecordLine());
    if (std::ssize(page_) > definition_.Window.Lines) {
      page_.erase(forward ? page_.begin() : page_.end() - 1);
    }
    current_ = OutermostLine(direction);
  }
}

void ZoomList::MoveByPage(Direction direction) {
  auto page = ReadBeyondPage(direction) ? ReadPage(direction) : std::vector<Line>{};
  if (std::ssize(page) < definition_.Window.Lines) return ShowEnd(direction);
  page_ = std::move(page);
}

void ZoomList::MoveToEnd(Direction direction) {
  if (current_ == OutermostLine(direction)) return ShowEnd(direction);
  current_ = OutermostLine(direction);
}

bool ZoomList::Search(std::string_view typed) {
  if (!Read(Operation::GetGreaterOrEqual, Join(restriction_, typed), Direction::Forward))
    return false;
  auto page = ReadPage(Direction::Forward);
  const std::string laidOut = BuildZoomSearchKey(definition_.Display, typed);
  const std::string_view wanted = TrimText(laidOut);
  const auto line = std::ranges::find_if(
      page, [&](const Line& each) { return each.Text.substr(0, wanted.size()) >= wanted; });
  if (line == page.end()) return false;
  current_ = static_cast<int>(line - page.begin());
  page_ = std::move(page);
  return true;
}

bool ZoomList::CurrentLineBeginsWith(std::string_view typed) const {
  return page_[current_].Text.starts_with(BuildZoomSearchKey(definition_.Display, typed));
}

bool ZoomList::AnyLineBeginsWith(std::string_view typed) {
  return Read(Operation::GetGreaterOrEqual, Join(restriction_, typed), Direction::Forward) &&
         CurrentRecordLine().Text.starts_with(BuildZoomSearchKey(definition_.Display, typed));
}

std::optional<std::string> ZoomList::Result() {
  const RecordPosition position = page_[current_].Position;
  if (!Succeeded(file_.GetDirect(position, definition_.KeyNumber))) return std::nullopt;
  return BuildZoomColumns(definition_.Result, Record(file_.CurrentRecord()), position);
}

bool ZoomList::Succeeded(Status status) {
  if (status != Status::Ok && status != Status::EndOfFile && status != Status::InvalidPosition) {
    failure_ = status;
  }
  return status == Status::Ok;
}

bool ZoomList::IsListed() const {
  const std::string text =
      BuildZoomColumns(definition_.Restriction, Record(file_.CurrentRecord()), file_.GetPosition());
  return FitText(text, Length(restriction_)) == restriction_;
}

// Where searching is allowed, the key begins with the restriction and so the listed records stand
// together. Otherwise they have to be picked out.
bool ZoomList::Read(Operation operation, std::string_view keyValue, Direction direction) {
  while (Succeeded(file_.Get(operation, definition_.KeyNumber, keyValue))) {
    if (IsListed()) return true;
    if (definition_.Searches) break;
    operation = StepOf(direction);
  }
  return false;
}

// The record from which the whole list can be read in that direction.
bool ZoomList::ReadOutermost(Direction direction) {
  const bool forward = direction == Direction::Forward;
  const std::string bound =
      (definition_.Searches ? restriction_ : "") + std::string(LongestKey, forward ? '\0' : '\xFF');
  return Read(forward ? Operation::GetGreaterOrEqual : Operation::GetLessOrEqual, bound, direction);
}

bool ZoomList::ReadOn(Direction direction) { return Read(StepOf(direction), {}, direction); }

bool ZoomList::ReadBeyondPage(Direction direction) {
  const RecordPosition edge = page_[OutermostLine(direction)].Position;
  return Succeeded(file_.GetDirect(edge, definition_.KeyNumber)) && ReadOn(direction);
}

ZoomList::Line ZoomList::CurrentRecordLine() const {
  const RecordPosition position = file_.GetPosition();
  return {position, BuildZoomColumns(definition_.Display, Record(file_.CurrentRecord()), position)};
}

// From the file's current record on, in key order whichever way it was read.
std::vector<ZoomList::Line> ZoomList::ReadPage(Direction direction) {
  std::vector<Line> page = {CurrentRecordLine()};
  while (std::ssize(page) < definition_.Window.Lines && ReadOn(direction)) {
    page.push_back(CurrentRecordLine());
  }
  if (direction == Direction::Backward) std::ranges::reverse(page);
  return page;
}

void ZoomList::ShowEnd(Direction end) {
  page_ = ReadOutermost(Opposite(end)) ? ReadPage(Opposite(end)) : std::vector<Line>{};
  current_ = OutermostLine(end);
}

int ZoomList::OutermostLine(Direction direction) const {
  return direction == Direction::Forward ? static_cast<int>(page_.size()) - 1 : 0;
}

}  // namespace podesk
