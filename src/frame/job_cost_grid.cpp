/*
 * Checks the codes of a job-cost row against the files and the set-up, and shows their names under
 * the grid. Leaving a field and browsing in it both end in CheckCode, which picks the check for
 * that field and alone sounds the refusal; the checks themselves only report failure. A check that
 * finds a code also writes it back into the field. Key fields are numbered without gaps, while
 * files, labels and zooms go by level, so LevelOf has to translate between them.
 */
#include "frame/job_cost_grid.h"

#include "common/pick_list.h"
#include "platform/terminal/glyphs.h"
#include "records/job_cost.h"

namespace podesk {
namespace {

constexpr int ScreenNumber = 3;
constexpr int FirstLevelRow = 19, CostTypeRow = 22, UnitRow = 23;
// A label of 11 characters and a name of 14 make up the 25 columns painted for a level. On the
// left, the names end in column 29, just before the vertical line in column 30.
constexpr int LevelLabelColumn = 31, LevelNameColumn = 42, LevelNameWidth = 14;
constexpr int TypeNameColumn = 12, TypeNameWidth = 18;
constexpr std::string_view NotOnFile = "* NOT FOUND * ";

}  // namespace

JobCostGrid::JobCostGrid(Frame& frame, const JobCostSetUp& setUp, const JobCostScreen& screen,
                         PagedRows& rows, TextField unitName)
    : GridEditor(frame, screen.Fields, rows), setUp_(setUp), screen_(screen), unitName_(unitName) {
  BindBrowseKeys([this](int field, FieldVisit visit) {
    if (field > JobCostField::Unit) return RefuseToBrowse();
    const bool passed = CheckCode(field, visit);
    // The check has put another code into the field without any typing, so the change is reported
    // here, and only if it passed.
    if (passed) Edited(field);
    return passed;
  });
  Bind(Key::HotKey, [this] {
    const int field = CurrentField();
    if (field == JobCostField::CostType) return PickCostType();
    const bool inKey = field <= JobCostField::LastKey;
    // The zoom of a key field is named by its level, since the field number depends on which
    // levels are in use.
    ZoomField(field, ZoomName(ScreenNumber, inKey ? LevelOf(field) : field), !inKey);
  });
}

// Gives the field to go to next; a failed check gives the same field again. A default goes only
// into a blank field that was not typed in.
int JobCostGrid::LeaveField(int field, FieldVisit visit) {
  if (!visit.Typed && !visit.Late && IsBlank(Text(field))) FillInDefault(field);
  return CheckCode(field, visit) ? field + 1 : field;
}

// The units and the amounts come in pairs, of which the second starts out as the first.
void JobCostGrid::FillInDefault(int field) {
  if (field == JobCostField::Retention) {
    SetText(field, DefaultRetention());
  } else if (field == JobCostField::FirstAmount + 1 || field == JobCostField::LastAmount) {
    // Field 11 takes the text of field 10, and field 13 that of field 12.
    SetText(field, Text(field - 1));
    Edited(field);
  }
}

bool JobCostGrid::CheckCode(int field, FieldVisit visit) {
  if (field > JobCostField::Unit) return true;
  const bool passed = field == JobCostField::Unit       ? CheckUnitCode(visit)
                      : field == JobCostField::CostType ? CheckCostType(visit)
                                                        : CheckKeyField(field, visit);
  if (!passed) Refuse();
  return passed;
}

void JobCostGrid::PaintJobCostGrid(std::string_view title) {
  // Comes first, because it clears the screen on which the labels are then written.
  PaintGrid(title, screen_.JobCostHeading);
  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  screen.Write(CostTypeRow, 1, Join("TRAN TYPE -", Blanks(TypeNameWidth)), colours.Reverse);
  screen.Write(UnitRow, 1, Join("UNIT TYPE -", Blanks(TypeNameWidth)), colours.Reverse);
  int row = FirstLevelRow;
  for (const JobCostLevel& level : setUp_.Levels) {
    screen.Write(row, LevelLabelColumn - 1, Glyph::Vertical, colours.Accent);
    screen.Write(row++, LevelLabelColumn, FitText(level.Length > 0 ? level.Name + '-' : "", 25),
                 colours.Reverse);
  }
}

// Counts levels until it has passed as many in use as the field's number. With the lengths 6, 0,
// 0, 0 and 2, field 2 gives level 5. The field must be one that holds a level, or at() throws.
int JobCostGrid::LevelOf(int keyField) const {
  int level = 0;
  while (keyField > 0) keyField -= setUp_.Levels.at(level++).Length > 0 ? 1 : 0;
  return level;
}

// The code of the record found goes into the field.
const Record* JobCostGrid::LookUp(int field, Slot slot, int keyNumber, FieldVisit visit) {
  const SlotFile file = Owner().File(slot);
  const std::string code = CodeIn(field);
  // From a code that is not on file, browsing starts at the end to which it would wrap.
  const bool wraps = visit.IsBrowse() && !visit.Typed && !IsZeroOrBlank(code) &&
                     file.Find(code, keyNumber) == nullptr;
  const Operation end = visit.Browsing == Browse::Next ? Operation::GetFirst : Operation::GetLast;
  const Record* found =
      wraps ? file.Read(end, keyNumber) : LookupCodeField(file, keyNumber, code, visit);
  // When nothing is found, the field keeps its text for the user to correct.
  if (found != nullptr) SetText(field, file.CurrentKey());
  return found;
}

bool JobCostGrid::CheckKeyField(int field, FieldVisit visit) {
  const int level = LevelOf(field);
  const int row = FirstLevelRow + level - 1;
  // A blank code passes, but its name is wiped so that the one from another row does not stay.
  // Browsing goes on from a blank field to find a first code.
  if (IsZeroOrBlank(Text(field)) && !visit.IsBrowse()) {
    ShowName(row, LevelNameColumn, "", LevelNameWidth);
    return true;
  }
  const bool isJob = level == 1;
  // The levels below the job share one file, with a key for each: level 2 uses key 0 and level 5
  // uses key 3.
  const Record* found =
      isJob ? LookUp(field, JobSlot, 0, visit) : LookUp(field, LevelCodeSlot, level - 2, visit);
  ShowName(row, LevelNameColumn,
           found != nullptr ? (*found)[isJob ? Job::Name : LevelCode::Name] : NotOnFile,
           LevelNameWidth);
  return found != nullptr;
}

bool JobCostGrid::CheckUnitCode(FieldVisit visit) {
  if (IsZeroOrBlank(Text(JobCostField::Unit)) && !visit.IsBrowse()) return true;
  const Record* found = LookUp(JobCostField::Unit, LevelCodeSlot, LevelCode::ByUnit, visit);
  ShowName(UnitRow, TypeNameColumn, found != nullptr ? (*found)[unitName_] : NotOnFile,
           TypeNameWidth);
  if (found == nullptr) return false;
  // Each time a unit is found, its description replaces the one in the row. The name under the
  // grid comes from unitName_ instead.
  SetText(JobCostField::Description, (*found)[LevelCode::Description]);
  FilledFromFile(JobCostField::Description);
  return true;
}

bool JobCostGrid::CheckCostType(FieldVisit visit) {
  const std::string code = Text(JobCostField::CostType);
  const auto index = LookUpInList(setUp_.AllowedCostTypeCodes, code, visit.Browsing);
  if (index) SetText(JobCostField::CostType, setUp_.AllowedCostTypeCodes[*index]);
  // A blank type passes without a name unless the user is browsing, when only a type from the list
  // will do.
  const bool leftOut = IsBlank(code) && !visit.IsBrowse();
  ShowName(CostTypeRow, TypeNameColumn,
           index     ? setUp_.AllowedCostTypeNames[*index]
           : leftOut ? ""
                     : "NOT FOUND",
           TypeNameWidth);
  return index || leftOut;
}

// The company's own cost types are in no file that a zoom could list.
void JobCostGrid::PickCostType() {
  const std::vector<std::string>& codes = setUp_.AllowedCostTypeCodes;
  if (codes.empty()) return Refuse();
  PickListWindow list{.Title = " COST TYPES ", .RestoresScreen = true, .InWindowColours = true};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    list.Items.push_back(
        Join(codes[i], "  ", FitText(setUp_.AllowedCostTypeNames[i], TypeNameWidth)));
    if (codes[i] == Text(JobCostField::CostType)) list.Initial = list.Items.back();
  }
  const int chosen = PickList(Owner().Services(), list);
  // The choice counts from 1, in the order of the codes; zero or less means that nothing was
  // picked.
  if (chosen > 0) TakePick(JobCostField::CostType, codes[chosen - 1]);
}

// Writes the full width each time, so that a short or empty name covers a longer one.
void JobCostGrid::ShowName(int row, int column, std::string_view name, int width) {
  Owner().Display().Write(row, column, FitText(name, width), Owner().Colours().Reverse);
}

}  // namespace podesk
