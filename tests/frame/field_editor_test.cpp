/*
 * Drives the form and grid editors with simulated keys and checks the screen, the cursor and the
 * tones. Two small subclasses supply what the editors leave open. Form decides in LeaveField where
 * to go from a field, and returns a field to stay on when a check fails. Grid binds keys to the
 * row operations and paints the page. The field tables tie places in a record to places on the
 * screen, and the tests rely on both.
 */
#include <gmock/gmock.h>

#include "frame/form_editor.h"
#include "frame/grid_editor.h"
#include "records/payables.h"
#include "support/rig.h"

namespace podesk {
namespace {

using test::Rig;
using testing::HasSubstr;

// Places count from 1: five characters, then ten from 6, then a date of six from 16. That makes
// 21, the record length used for the buffer and the work file below.
constexpr TextField Code{1, 5}, Name{6, 10};
constexpr DateField Due{16};

FieldTable FormTable() {
  // Numbering starts at 2, so the code is field 2 and the name 3. The date, once split, is 4 to 6,
  // the numbers that LeaveField tests for.
  FieldTable table{.FirstField = 2, .Groups = {{2, 3}, {4, 6}}};
  table.AddLabelled("CODE", 7, 5, Code, 3).KeyNumber = 0;
  table.AddLabelled("NAME", 8, 5, Name, 3);
  // The blank pads the label to four characters. The entry then starts at column 5 + 4 + 3 = 12,
  // like the two above it.
  table.AddLabelled("DUE ", 12, 5, Due, 3);
  table.SplitIntoDate();
  return table;
}

// A vendor code that is looked up, a name and a date.
class Form : public FormEditor {
 public:
  Form(Frame& frame, const FieldTable& table, Record& buffer, ActionBar& bar)
      : FormEditor(frame, table, buffer) {
    UseActionBar(bar);
    Bind(Key::Esc, [this] { Finish(); });
    BindBrowseKeys(
        [this](int field, FieldVisit visit) { return LeaveField(field, visit) != field; });
    PaintHeading("FORM");
    PaintGroupBoxes();
    PaintLabels();
  }

 private:
  int LeaveField(int field, FieldVisit visit) override {
    // The date is checked as a whole when its last part is left, and a bad one sends the cursor
    // back to the month. Field 7 does not exist, and the editor wraps to the first.
    if (field == 6) return CheckDateField(4) ? field + 1 : 4;
    if (field != 2) return field + 1;
    const SlotFile vendors = Owner().File(Slot::Vendors);
    if (LookupCodeField(vendors, ByCode, CodeIn(field), visit) == nullptr) return field;
    // Shows the key as stored, so that "10" becomes "00010". It has to follow the lookup, which
    // sets the current record.
    SetText(field, vendors.CurrentKey());
    return field + 1;
  }
};

class FormEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"00010", "00020", "00030"}) company_.Add("APVEND", {{"key", key}});
    rig_.Start([this](Frame& frame) { Form(frame, table_, buffer_, bar_).Run(); });
  }

  test::TestCompany company_;
  FieldTable table_ = FormTable();
  Record buffer_{21};
  ActionBar bar_{{"Add", "Inquire", "Next"}, 12, Action::Inquire};
  Rig rig_{company_};
};

TEST_F(FormEditorTest, EditsWithinAField) {
  // A first character typed at the start replaces the whole text, as in "ABC". After a cursor move
  // it overwrites one place, as in "12x45".
  const std::pair<const char*, const char*> cases[] = {
      {"ABC", "ABC"},
      {"<Ctrl-Right*2>x", "12x45"},
      {"<Ins>xy", "xy12345"},
      {"<Ctrl-Right><Del>", "1345"},
      {"<Ctrl-Right*3><Backspace>", "1245"},
      {"<Backspace><Ctrl-Left>", "12345"},
  };
  for (const auto& [keys, expected] : cases) {
    // The form is already running, so the keys below leave the field and enter it again to start
    // from the new text.
    buffer_.Set(Name, "12345");
    rig_.Press("<Home><Down>").Press(keys);
    EXPECT_EQ(rig_.At(8, 12, 10), FitText(expected, 10)) << keys;
  }
}

TEST_F(FormEditorTest, OnlyEnterAndFillingRunTheCheck) {
  EXPECT_EQ(rig_.Press("77<Enter>").Cursor(), (ScreenPlace{7, 12}));
  EXPECT_EQ(rig_.Press("<Right>").Cursor(), (ScreenPlace{8, 12}));
  EXPECT_EQ(rig_.Press("<Up>00020").Cursor(), (ScreenPlace{8, 12}));
  EXPECT_EQ(rig_.Press("<Up>10<Enter>").At(7, 12, 5), "00010");
}

TEST_F(FormEditorTest, RefusesADateThatTheCalendarLacks) {
  rig_.Press("<PgDn>2<Enter>3026");
  EXPECT_EQ(rig_.At(12, 12, 8), "02/30/26");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{12, 12}));
  EXPECT_EQ(rig_.Tones(), 1);
  EXPECT_EQ(rig_.Press("022928").Cursor(), (ScreenPlace{7, 12})) << "filling the last field wraps";
  EXPECT_EQ(rig_.Press("<End><Enter>").Cursor(), (ScreenPlace{12, 18})) << "Enter there stays";
}

TEST_F(FormEditorTest, BrowsesCodes) {
  // The steps build on each other. F8 goes forward and F7 back, both round the ends, and "15"
  // finds its neighbours though it does not exist. From an empty code F7 gives the first and F8
  // the last.
  const std::pair<const char*, const char*> steps[] = {
      {"<F8>", "00030"},   {"<F8>", "00010"},   {"<F7>", "00030"},       {"<F7>", "00020"},
      {"15<F7>", "00010"}, {"15<F8>", "00020"}, {"<Del*5><F7>", "00010"}};
  for (const auto& [keys, expected] : steps) {
    EXPECT_EQ(rig_.Press(keys).At(7, 12, 5), expected) << keys;
  }
}

TEST_F(FormEditorTest, ChoosesActions) {
  EXPECT_THAT(rig_.Line(3), HasSubstr(" Add  Inquire  Next "));
  rig_.Press("<F10><F10>");
  EXPECT_EQ(bar_.Chosen(), Action::Add);
  rig_.Press("<Alt-N><Alt-X>");
  EXPECT_EQ(bar_.Chosen(), Action::Next);
  // The bar starts at column 12 and its items take 5 and 9 columns, so column 27 is the N of Next.
  // Alt-X matches no action and changes nothing.
  EXPECT_EQ(rig_.Display().At(3, 27).Colours, rig_.Colours().Accent);
}

// Three rows a page: a code, a name that shows four of its ten characters, and a skipped date.
class Grid : public GridEditor {
 public:
  Grid(Frame& frame, const FieldTable& table, PagedRows& rows) : GridEditor(frame, table, rows) {
    Bind(Key::F9, [this] { InsertBlankRow(); });
    Bind(Key::F3, [this] { CopyFieldFromAbove(Table()[CurrentField()].Place); });
    Bind(Key::Esc, [this] { Finish(); });
  }

 private:
  void PaintScreen() override { PaintGrid("GRID", "CODE  NAME"); }
};

TEST(GridEditorTest, PagesInsertsAndCopies) {
  test::TestCompany company;
  std::string codes;
  Rig rig(company);
  rig.Start([&](Frame& frame) {
    FieldTable table;
    table.AddColumn(5, 1, Code);
    table.AddColumn(5, 7, Name).HiddenTail = 6;
    table.AddColumn(5, 12, Due).Skipped = true;
    frame.OpenWorkFile(Slot{20}, "POROWS.TMP", 21);
    PagedRows rows(frame, Slot{20}, 3);
    Grid grid(frame, table, rows);
    grid.Repaint();
    grid.Run();
    for (const Record& row : rows.All()) codes += row[Code.Part(0, 1)];
  });
  EXPECT_EQ(rig.Press("a<Enter>LONG NAME").Line(5), "a    │LONG NAME");
  EXPECT_EQ(rig.Press("<Enter>").Line(5), "a    │LONG");
  EXPECT_EQ(rig.Press("b<Down><F3>").Line(7), "b    │");
  // Page 1 holds a, b and the copied b, and page 2 gets d, e and f.
  rig.Press("<PgDn>d<Down>e<Down>f<Home><Home>");
  EXPECT_THAT(rig.Line(1), HasSubstr("PAGE  1"));
  rig.Press("<Down><F9><End><End>");
  EXPECT_THAT(rig.Line(1), HasSubstr("PAGE  3"));
  rig.Press("<Esc>");
  // The blank row put in before the first b makes seven rows and pushes f onto a third page. That
  // page is filled up with two blank rows, hence nine characters.
  EXPECT_EQ(codes, "a bbdef  ");
}

}  // namespace
}  // namespace podesk
