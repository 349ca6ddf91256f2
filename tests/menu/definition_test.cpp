/*
 * Compiles small menu texts, parses the result and checks the groups, links and texts that come
 * out. Most tests share one menu of four groups, in which the reports with codes 5 and 2 come and
 * go with the company's features. Local lines are added to a freshly parsed menu, where they
 * extend group 1 or make a fifth group. The last test feeds the compiler broken texts and parses
 * nothing.
 */
#include <gmock/gmock.h>

#include "menu/menu_definition.h"
#include "suite/menu_compiler.h"

namespace podesk::menu {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

Menu Parse(CompanyFeatures features = {}) {
  return ParseMenu(suite::CompileMenu(R"(
      title = "Test"
      group = [
        { title = "One", items = [{ text = "To two", command = "*2" }] },
        { title = "Two", items = [{ text = "Back", command = "*1" },
                                  { text = "Not a report", command = "*3", code = 5 }] },
        { title = "Three", items = [{ text = "Requisitions", command = "X", code = 5 },
                                    { text = "Commitments", command = "X", code = 2 },
                                    { text = "To four", command = "*4" }] },
        { title = "Four", items = [] }])"),
                   features);
}

std::vector<std::string> Texts(const MenuGroup& group) {
  std::vector<std::string> texts;
  for (const MenuItem& item : group.Items) texts.push_back(item.Text);
  return texts;
}

Menu WithLocalFile(const std::vector<std::string>& lines) {
  Menu menu = Parse();
  AddLocalGroup(menu, lines);
  return menu;
}

TEST(MenuDefinitionTest, HiddenReportsLeaveNoGap) {
  // Without features both reports go, and the link moves up from third place to first.
  EXPECT_THAT(Texts(Parse().Group(3)), ElementsAre("To four"));
  EXPECT_THAT(Texts(Parse({.RequisitionNumbers = true}).Group(3)),
              ElementsAre("Requisitions", "To four"));
  EXPECT_THAT(Texts(Parse({.InventoryLocations = true}).Group(3)),
              ElementsAre("Commitments", "To four"));
}

TEST(MenuDefinitionTest, OnlyLinksToLaterGroupsMakeParents) {
  const Menu menu = Parse();
  EXPECT_FALSE(menu.Group(1).Parent);
  // The link "*3" stays second in group 2 although its code is 5 and that feature is off: the code
  // hides reports, not links. "*1" in group 2 points back, so group 1 keeps no parent.
  EXPECT_THAT(menu.Group(3).Parent, Optional(FieldsAre(2, 2)));
  // Hidden items do not count, so the link is item 1 of group 3, not item 3.
  EXPECT_THAT(menu.Group(4).Parent, Optional(FieldsAre(3, 1)));
}

TEST(MenuDefinitionTest, AShortLocalFileAddsOneItemOrNothing) {
  // An item needs both a title and a command, so group 1 keeps its single item.
  const std::vector<std::string> useless[] = {{}, {"Tools"}, {"Tools", ""}, {"", "A", "B"}};
  for (const auto& lines : useless) EXPECT_EQ(WithLocalFile(lines).Group(1).ItemCount(), 1);

  const Menu menu = WithLocalFile({"Backup  ", "SAVE ALL "});
  EXPECT_EQ(menu.GroupCount(), 4);
  EXPECT_THAT(menu.Group(1).Items.back(), FieldsAre("Backup", "SAVE ALL", 600, -1, 0));
}

TEST(MenuDefinitionTest, ALocalGroupHoldsUpToFourteenWholePairs) {
  // A title and three pairs; the eighth line has no command to go with it and is dropped.
  const Menu menu = WithLocalFile({"Tools", "A", "1", "B", "2", "C", "3", "No command"});
  EXPECT_EQ(menu.Group(1).Items.back().Command, "*5");
  EXPECT_EQ(menu.Group(5).Title, "\xC4 Tools \xC4");
  EXPECT_THAT(Texts(menu.Group(5)), ElementsAre("A", "B", "C"));
  EXPECT_EQ(menu.Group(5).FirstRow, 13);
  EXPECT_THAT(menu.Group(5).Parent, Optional(FieldsAre(1, 2)));

  // 41 lines are a title and 20 pairs, of which 14 stay, with each text cut from 40 characters to
  // 29.
  const Menu full = WithLocalFile(std::vector(41, std::string(40, 'x')));
  EXPECT_EQ(Texts(full.Group(5)), std::vector(14, std::string(29, 'x')));
}

TEST(MenuCompilerTest, NamesTheLineOfAMistake) {
  for (const char* group :
       {"title = ", "{ title = 'No items' }",
        "{ title = 'A title that is longer than its field', items = [] }",
        "{ title = 'T', items = [{ text = 'T', command = '', code = 'x' }] }"}) {
    EXPECT_THAT([&] { suite::CompileMenu(Join("title = 'T'\ngroup = [", group, "]")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")));
  }
}

}  // namespace
}  // namespace podesk::menu
