/*
 * Drives the menu program by keys on a simulated workstation and judges it by the screen, the
 * tones, the shared area and the files it leaves. Tests replace the menu file, the local group
 * file or company records, then start the menu, which reads them on its way up. Programs started
 * from the menu are either the suite's own or small shell scripts that log their arguments. The
 * lock tests put a second user on the same company, so that both menus compete for the same locks.
 */
#include <gmock/gmock.h>

#include <barrier>
#include <fstream>

#include "records/menu_file.h"
#include "records/utility_files.h"
#include "suite/menu_compiler.h"
#include "support/golden.h"
#include "support/rig.h"

namespace podesk {
namespace {

using test::Rig;
using testing::HasSubstr;

constexpr std::string_view MenuPath = "C:\\RESOURCE\\PODESK.MDF";
constexpr const char* FobTitle = "FOB FILE MAINTENANCE";

// The text of the highlighted item.
std::string Current(const Rig& rig) {
  // Column 26 holds the marker and the 29 columns after it the text, the length to which item
  // texts are cut. With no marker on the screen, as under a full-screen program, the result is
  // empty and matches no item.
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (rig.At(row, 26, 1) == "►") return std::string(TrimBothEnds(rig.At(row, 27, 29)));
  }
  return "";
}

class MenuTest : public testing::Test {
 protected:
  void Write(std::string_view path, std::string_view bytes) {
    // WriteFile returns an error, so false means success. A failed ASSERT leaves only this helper:
    // the test itself goes on.
    ASSERT_FALSE(company_.Files().WriteFile(path, bytes));
  }

  // Replaces the whole menu file with one group. A menu that is already running is not told, so
  // call this before StartMenu.
  void UseItems(std::string_view items) {
    Write(MenuPath, suite::CompileMenu(Join(
                        "title = 'Test'\n[[group]]\ntitle = '- Top -'\nitems = [", items, "]")));
  }

  // A program that notes its arguments in the directory in which it starts.
  void InstallProgram(std::string_view name) {
    const std::string path = Join("C:\\PROGRAMS\\", name);
    // The script writes each argument followed by a bar, so an argument with spaces inside would
    // still show as one. A later run overwrites the log.
    Write(path, "#!/bin/sh\nprintf '%s|' \"$@\" >\"${0##*/}.LOG\"\n");
    permissions(company_.Files().HostPath(path), std::filesystem::perms::owner_all);
  }

  std::string ArgumentsOf(std::string_view name) {
    // Finds the log only if the program was started in the root of C:, so this checks the starting
    // directory too.
    return company_.Files().ReadFile(Join("C:\\", name, ".LOG")).value_or("not run");
  }

  // Must stand before rig_, which is built on it and has to be destroyed first.
  test::TestCompany company_;
  Rig rig_{company_};
};

TEST_F(MenuTest, DrawsAGroupOnTopOfItsParent) {
  Write("C:\\POVER", "Ver 7.25 of January\r\n");
  EXPECT_EQ(rig_.StartMenu().Press("r<Enter>").Text(),
            test::Golden("menu/golden/reports_group.txt"));
  // The comparison of texts sees no colours, so three cells are checked on their own.
  EXPECT_EQ(rig_.Display().At(12, 26).Colours, rig_.Colours().SecondAccent);
  EXPECT_EQ(rig_.Display().At(12, 27).Colours, rig_.Colours().Accent);
  EXPECT_EQ(rig_.Display().At(13, 27).Colours, rig_.Colours().Reverse);
}

TEST_F(MenuTest, KeysMoveTheHighlight) {
  // The highlight wraps at both ends, and a letter goes to the next item that starts with it, also
  // past the end: in Order Processing the third P reaches Print & Post Receivers. Keys without a
  // meaning leave it alone. Esc returns to the item that opened the group, Ctrl-PgUp to the first
  // item of the top group.
  const std::pair<const char*, const char*> cases[] = {
      {"<Up>", "File Maintenance"},
      {"<End><Down>", "Order Processing"},
      {"<Down><Home>", "Order Processing"},
      {"<Down>z<F3><Alt-Q><Alt-Z>", "Reports"},
      {"<Enter>p", "Print & Post Orders"},
      {"<Enter>pPp", "Print & Post Receivers"},
      {"<Enter><End>p", "Print & Post Orders"},
      {"f<Enter><Down><Esc>", "File Maintenance"},
      {"f<Enter><Down><Ctrl-PgUp>", "Order Processing"},
      {"f<Enter>s<Enter><Esc>", "Ship-Via Codes"},
  };
  rig_.StartMenu();
  for (const auto& [keys, item] : cases) {
    // The cases share one running menu, so each first goes back to the top group.
    EXPECT_EQ(Current(rig_.Press("<Ctrl-PgUp>").Press(keys)), item) << keys;
  }
}

TEST_F(MenuTest, AnAltLetterWithTheCodeOfAHotKeyIsThatKey) {
  rig_.StartMenu();
  for (const auto& [key, program] :
       {std::pair{"<Alt-P>", "KEYPLAY"}, {"<Alt-R>", "KEYREC"}, {"<Alt-C>", "HUESET"}}) {
    EXPECT_THAT(rig_.Press(key).Text(), HasSubstr(program));
    rig_.Press("<Esc>");
  }
}

TEST_F(MenuTest, LeavingRemovesTheWorkFiles) {
  // Esc leaves from the top group, Ctrl-Home straight from a group below it.
  for (const char* keys : {"<Esc>", "<Enter><Ctrl-Home>"}) {
    rig_.StartMenu();
    // Written after the start, so that the work directory is not empty when the menu has to remove
    // it.
    Write("C:\\ALICE001\\SCRN.TMP", "report");
    EXPECT_TRUE(rig_.Press(keys).HasEnded());
    EXPECT_EQ(rig_.Failure(), "");
    EXPECT_FALSE(exists(company_.Root() / "ALICE001"));
  }
}

TEST_F(MenuTest, ReturningFromAProgramReadsNoRecord) {
  rig_.StartMenu().Press("f<Enter>f<Enter>");
  // Counted while the program is still on the screen, so the difference covers just the way back.
  const auto reads = rig_.Database().Reads();
  EXPECT_EQ(Current(rig_.Press("<Esc>")), "FOB Codes");
  EXPECT_EQ(rig_.Database().Reads(), reads);
}

TEST_F(MenuTest, FourF6InARowStartTheBridgeWithNothingToRun) {
  const auto savedItem = [&] { return rig_.Services().Area().Read(Shared::MenuItem); };
  // Six presses, but Down breaks the run after three, so nothing starts. The next F6 is the fourth
  // in a row.
  rig_.StartMenu().Press("<F6*3><Down><F6*3>");
  EXPECT_EQ(savedItem(), 0);
  EXPECT_EQ(Current(rig_.Press("<F6>")), "Reports");
  // Items count from 1, and Reports is the second.
  EXPECT_EQ(savedItem(), 2);
}

TEST_F(MenuTest, TheBridgeShowsTheOutputAndReturns) {
  Write("C:\\ALICE001\\SCRN.TMP", "OPEN ORDERS\r\n");
  // Stands in for a program that leaves a command for the viewer and hands over to the bridge,
  // with no menu involved.
  rig_.Start([](Frame& frame) {
    frame.Common().ViewerCommand = "UTBROWSE C:\\ALICE001\\SCRN.TMP";
    frame.TransferTo(BridgeProgram);
  });
  EXPECT_THAT(rig_.Text(), HasSubstr("OPEN ORDERS"));
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
}

TEST_F(MenuTest, AnItemThatCannotStartSaysWhyAndLeavesTheMenuUsable) {
  // The caret disables an item. The code decides how a program that is not there is reported: by
  // its file name, by the item's text or by its command. The notice that names the menu drops the
  // dashes of "- Top -".
  const std::pair<const char*, const char*> cases[] = {
      {"command = '^CODEFILE'", "This Option is currently disabled."},
      {"command = 'ABSENT', code = 200", "on menu: Top."},
      {"command = 'APDESK'", "Unable to find program file: APDESK.EXE"},
      {"command = 'APDESK', code = 450", "Broken is not currently installed."},
      {"command = 'ABSENT', code = 600", "ABSENT is not installed."},
  };
  for (const auto& [item, notice] : cases) {
    UseItems(Join("{ text = 'Broken', ", item, " }"));
    EXPECT_THAT(rig_.StartMenu().Press("<Enter>").Text(), HasSubstr(notice));
    EXPECT_EQ(Current(rig_.Press("<Esc>")), "Broken");
    // A failed start must put the shared state back, or the next selection would find a start
    // still under way.
    EXPECT_EQ(rig_.Services().Area().Read(Shared::MenuStartState), MenuStart::Ready);
  }
}

TEST_F(MenuTest, RunsAnotherApplicationWithTheCommandTail) {
  InstallProgram("GLDESK");
  // The item A ahead of it makes the return to B visible, as a menu that started afresh would
  // highlight A.
  UseItems("{ text = 'A', command = '^' }, { text = 'B', command = 'GLDESK ;ls', code = 309 }");
  EXPECT_EQ(Current(rig_.StartMenu().Press("b<Enter>")), "B");
  // The semicolon arrives as part of an argument, so no shell has read the command line. The six
  // arguments after it are the tail that the menu adds.
  EXPECT_EQ(ArgumentsOf("GLDESK"), R"(;ls|C:|C:\ALICE|C:\CO1|C:|C:|\CO1|)");
  // Code 309 gives application 9.
  EXPECT_EQ(rig_.Services().Area().Read(Shared::ApplicationNumber), 9);
}

TEST_F(MenuTest, TheLocalGroupFileMayKeepItsDot) {
  // Written past the simulated disk, since a DOS path drops a final dot and could not make this
  // name. The stream is a temporary, so the file is closed before the menu starts. A title and one
  // command make a single item at the end of the top group.
  std::ofstream(company_.Root() / "PODESK.") << "Labels\nLABELS\n";
  EXPECT_EQ(Current(rig_.StartMenu().Press("<End>")), "Labels");
}

TEST_F(MenuTest, ACommandRunsWholeOrNotAtAll) {
  InstallProgram("TOOL");
  const std::string longest = "TOOL " + std::string(45, 'x');  // The tail takes the other 30.
  // The tail with its leading space takes 30 characters, so a command of 50 just fits and one of
  // 51 does not.
  Write("C:\\PODESK", Join("Tools\nToo long\n", longest, "x\nFits\n", longest, "\n"));
  EXPECT_THAT(rig_.StartMenu().Press("t<Enter><Enter>").Text(), HasSubstr("too long"));
  // Has to come before the second item runs, since both would write the same log.
  EXPECT_EQ(ArgumentsOf("TOOL"), "not run");
  rig_.Press("<Esc>f<Enter>");
  EXPECT_THAT(ArgumentsOf("TOOL"), testing::EndsWith("|C:|\\CO1|"));
}

TEST_F(MenuTest, SavedOptionsTakeEffectWithoutARestart) {
  // A menu file in the user's own directory takes the place of the one in RESOURCE.
  Write("C:\\ALICE\\PODESK.MDF", suite::CompileMenu(R"(
      title = "The user's own"
      group = [
        { title = "Top", items = [{ text = "Options", command = "CODEFILE", code = 1 },
                                  { text = "Reports", command = "*3" }] },
        { title = "Unused", items = [] },
        { title = "Reports", items = [{ text = "Requisitions", command = "X", code = 5 },
                                      { text = "Others", command = "X" }] }])"));
  EXPECT_EQ(Current(rig_.StartMenu().Press("r<Enter>")), "Others");
  // The option that code 5 depends on is ten fields down in the options. Once it is saved, the
  // report appears ahead of Others in the same session.
  EXPECT_EQ(Current(rig_.Press("<Esc>o<Enter><Down*10>Y<F1><Esc>r<Enter>")), "Requisitions");
}

TEST_F(MenuTest, TheSecurityFileRefusesGroupsAndItemsAndHandsOnTheLetter) {
  const auto deny = [&](std::string_view command, int code, char access, char letter) {
    using namespace SecurityRecord;
    Record record(RecordLength);
    record.Set(Command, command).Set(Code, code).Set(Access, access).Set(AccessLetter, letter);
    company_.Add(FileName, record);
  };
  deny("*3", 6, 'N', ' ');
  deny("CODEFILE", 1, 'N', ' ');
  deny("CODEFILE", 2, 'Y', 'R');
  // The records have no effect until the installation says that the security file is in use.
  EXPECT_EQ(Current(rig_.StartMenu().Press("r<Enter>")), "Open Order Report");

  company_.Installation().SecurityFileInUse = true;
  Rig guarded(company_);
  guarded.StartMenu();
  // Refused in turn are a group, an item and, in a program that may be opened, the writing of a
  // new record. The second refusal leaves the menu in File Maintenance, so the third f finds the
  // FOB codes.
  for (const char* keys : {"r<Enter>", "f<Enter><Enter>", "f<Enter><Alt-A>X<F1>"}) {
    EXPECT_THAT(guarded.Press(keys).Line(25), HasSubstr("Access Denied  -  Press <Enter>")) << keys;
    guarded.Press("<Enter>");
  }
  // The letter R belongs to the FOB codes alone: here the same keys store their record.
  guarded.Press("<Esc>s<Enter><Alt-A>X<F1>");
  EXPECT_EQ(company_.All("APDEFLTS").size(), 1);
}

TEST_F(MenuTest, OlderDataMustBeConvertedFirst) {
  company_.Change("APONE", "R0", {{"version", "0"}});
  InstallProgram("UPGRADER");
  EXPECT_EQ(rig_.StartMenu().At(6, 27, 27), "NOTICE: CONVERSION REQUIRED");
  EXPECT_EQ(rig_.Press("<Enter>").Tones(), 1);
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
  EXPECT_EQ(ArgumentsOf("UPGRADER"), "not run");

  rig_.StartMenu();
  // The script converts nothing, so the test makes the change itself. The menu comes up after F1
  // only because the company's record is read again.
  company_.Change("APONE", "R0", {{"version", "1"}});
  EXPECT_EQ(Current(rig_.Press("<F1>")), "Order Processing");
  EXPECT_NE(ArgumentsOf("UPGRADER"), "not run");
}

TEST_F(MenuTest, AMenuFileWithoutAHeaderStopsTheWorkstation) {
  Write(MenuPath, "cut off");
  EXPECT_THAT(rig_.StartMenu().Text(), HasSubstr("PODESK.MDF is missing or damaged"));
  EXPECT_THAT(rig_.Press("<Esc>").Failure(), HasSubstr("PODESK.MDF"));
}

TEST_F(MenuTest, AGarbledMenuCanBeWalkedAndLeft) {
  // Three files are cut short or filled with one byte. The nine others are whole but for one
  // number in their second record, which is negative, plausible but wrong, or the largest that 16
  // bits hold.
  const std::string whole = company_.Files().ReadFile(MenuPath).value();
  std::vector<std::string> garbled = {whole.substr(0, 64), whole.substr(0, 300),
                                      std::string(2000, '\x7F')};
  for (const int value : {-1, 2, 32767}) {
    for (const IntegerField field :
         {MenuGroupRecord::ItemCount, MenuGroupRecord::ParentGroup, MenuGroupRecord::FirstRow}) {
      garbled.push_back(Record(whole).Set(Shifted(field, MenuRecordLength), value).Bytes());
    }
  }
  for (const std::string& bytes : garbled) {
    Write(MenuPath, bytes);
    rig_.StartMenu().Press("<Ctrl-PgUp><Up>r<End><Down><Enter>");
    // Esc may first have to close a notice, a program or a group, but three must always be enough
    // to get out.
    for (int presses = 0; presses < 3 && !rig_.HasEnded(); ++presses) rig_.Press("<Esc>");
    EXPECT_TRUE(rig_.HasEnded()) << rig_.Text();
  }
}

TEST_F(MenuTest, ALongGroupScrolls) {
  std::string items;
  for (int i = 1; i <= 30; ++i)
    items += Join("{ text = '", std::to_string(i), "', command = '' },");
  // Thirty items are more than the screen has rows, so the last can be highlighted only after
  // scrolling. The comma after the last item is valid in a TOML array.
  UseItems(items);
  EXPECT_EQ(Current(rig_.StartMenu().Press("<End>")), "30");
}

// Two users on one company with four items to choose from. Locks 2 and 3 exclude each other, and 2
// excludes itself, while 1 goes together with 2.
class MenuLockTest : public MenuTest {
 protected:
  void SetUp() override {
    UseItems(R"({ text = "A row 1", command = "CODEFILE", code = 2, lock = 1 },
                { text = "B row 2 and a very long text", command = "CODEFILE", code = 2, lock = 2 },
                { text = "C row 3", command = "CODEFILE", code = 2, lock = 3 },
                { text = "D missing", command = "ABSENT", lock = 3 })");
    rig_.StartMenu();
    bob_.StartMenu();
  }

  static std::string LockKey(int number) {
    return Record().Set(LockOwnerRecord::Number, number).Bytes();
  }

  Rig bob_{company_, "bob"};
};

TEST_F(MenuLockTest, NamesTheHolderUntilItHasLeft) {
  rig_.Press("b<Enter>");
  // The notice names the item that the holder runs, cut to 26 characters, and not the one that was
  // refused: it says B for c too. The x does not close it and just sounds the tone again.
  for (const char* keys : {"b<Enter>", "<Enter>c<Enter>", "x"}) {
    EXPECT_EQ(bob_.Press(keys).Line(23),
              "ACCESS DENIED - B row 2 and a very long te is currently in use by user ALICE.001");
    EXPECT_EQ(bob_.Tones(), 1);
  }
  EXPECT_THAT(bob_.Press("<Enter>a<Enter>").Text(), HasSubstr(FobTitle));
  rig_.Press("<Esc>");
  EXPECT_THAT(bob_.Press("<Esc>c<Enter>").Text(), HasSubstr(FobTitle));
}

TEST_F(MenuLockTest, ARefusedOrAbandonedSelectionKeepsNoLock) {
  rig_.Press("c<Enter>");
  EXPECT_THAT(bob_.Press("b<Enter>").Line(23), HasSubstr("C row 3"));
  // Bob's notice is still open here, so his refused try at lock 2 must already have let go of it.
  EXPECT_THAT(rig_.Press("<Esc>b<Enter>").Text(), HasSubstr(FobTitle));

  rig_.Press("<Esc>");
  // The program of item D does not exist, so lock 3 is taken for a start that fails and has to be
  // given back.
  bob_.Press("<Enter>d<Enter><Esc>");
  EXPECT_THAT(rig_.Press("c<Enter>").Text(), HasSubstr(FobTitle));
}

TEST_F(MenuLockTest, WithoutAnOwnerRecordNobodyIsNamed) {
  company_.Remove("LOCKFILE", LockKey(83));
  // Keeps the file open, and with it the lock on record 82, until the test ends. With record 83
  // gone, the places for the item and the user stay blank.
  const auto payables = company_.Open("LOCKFILE");
  ASSERT_EQ(payables->Get(Operation::GetEqual, 0, LockKey(82), Lock::Yes), Status::Ok);
  EXPECT_EQ(TrimBothEnds(rig_.Press("c<Enter><Esc>a<Enter>").Line(23)),
            "ACCESS DENIED -  is currently in use by user");
}

TEST_F(MenuLockTest, ConflictingItemsChosenAtOnceNeverBothStart) {
  rig_.Press("b");
  bob_.Press("c");
  for (int round = 0; round < 100; ++round) {
    // Both threads wait here for each other, so that the two Enter keys fall as close together as
    // possible.
    std::barrier together(2);
    const auto choose = [&](Rig& rig) {
      together.arrive_and_wait();
      rig.Press("<Enter>");
    };
    std::thread other(choose, std::ref(bob_));
    choose(rig_);
    // The screens may be read only after this, as the other thread works on Bob's until then.
    other.join();
    int started = 0;
    for (Rig* rig : {&rig_, &bob_}) {
      const bool refused = rig->Line(23).find("ACCESS DENIED") != std::string::npos;
      started += refused ? 0 : 1;
      // Closes the notice of the one and the program of the other. Both highlights stay where they
      // were, so the next round needs only Enter.
      rig->Press(refused ? "<Enter>" : "<Esc>");
    }
    // None started would be as wrong as two: one of them has to win.
    ASSERT_EQ(started, 1) << "round " << round;
  }
}

}  // namespace
}  // namespace podesk
