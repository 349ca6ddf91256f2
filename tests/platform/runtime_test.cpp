/*
 * Checks the support code beneath the programs: numbers as text, print pictures, the run request
 * in the shared area, DOS paths, printer commands, settings and the field editor. Several tests
 * send a table of inputs through one function and name the failing input. Those that need real
 * files work in a temporary folder, while the prompt tests press keys in a rig and read the result
 * from answer_.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "platform/runtime/picture.h"
#include "platform/runtime/run_request.h"
#include "support/rig.h"

namespace podesk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TextTest, ZeroFillsOnlyPlainNumbers) {
  // The result is as long as the text that came in: " 42  " has five characters and becomes 00042.
  // A blank inside, a letter or a sign returns the text unchanged, trailing blanks included.
  const std::pair<const char*, const char*> cases[] = {
      {" 42  ", "00042"}, {"   ", "000"}, {"4 2", "4 2"}, {"A1 ", "A1 "}, {"-1 ", "-1 "}};
  for (const auto& [text, filled] : cases) EXPECT_EQ(ZeroFillNumber(text), filled);
}

TEST(TextTest, ReadsTheNumberAtTheStart) {
  // Reading stops at the first character that is no part of a plain decimal number. An exponent is
  // not read, so 1E999 is 1 and cannot overflow, and the words inf and nan count as 0.
  const std::pair<const char*, double> cases[] = {
      {"  12.50", 12.5}, {"-.5 ", -0.5}, {"2%", 2}, {"", 0}, {"inf", 0}, {"-nan", 0}, {"1E999", 1}};
  for (const auto& [text, value] : cases) EXPECT_EQ(NumberValue(text), value) << text;
}

TEST(PictureTest, FillsFieldsFromLeftToRight) {
  // The ! takes one character, the two backslashes two ("12" of "123"), and the pair with two
  // blanks between them four. 0.125 goes up to 0.13, where printf would normally give 0.12.
  EXPECT_EQ(FormatPicture(R"(NO. ! \\/\  \ ##.##, #,###.)", {"xyz", "123", "a", 0.125, -12}),
            "NO. x 12/a     0.13,   -12.");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FormatPicture("#.##", {-0.001}), "0.00");
}

TEST(PictureTest, NeverShowsAWrongNumber) {
  // A number too big for its field widens it and pushes the following text to the right; no digit
  // is dropped.
  EXPECT_EQ(FormatPicture("##.##|", {12345.678}), "12345.68|");
  EXPECT_EQ(FormatPicture("##.##", {NAN}), "*****");
  // FitPicture holds to the picture's eight columns. It gives up the comma first, then the
  // decimals, so 1234567.8 is rounded to 1234568. -12345678 needs nine columns even so, and
  // becomes stars.
  EXPECT_EQ(FitPicture("#,###.##", {12345.678}), "12345.68");
  EXPECT_EQ(FitPicture("#,###.##", {1234567.8}), " 1234568");
  EXPECT_EQ(FitPicture("#,###.##", {-12345678.0}), "********");
}

TEST(RunRequestTest, IsLaidOutInTheSharedAreaAndTakenOnce) {
  SharedProgramArea area;
  PostRunRequest(area, "HUESET /A", "PODESK", 100);
  // The length is spelled out because the first byte is zero; the bare literal would make an empty
  // string.
  EXPECT_EQ(area.Read(SharedText{256, 3}), std::string("\0\1\1", 3));
  EXPECT_EQ(area.Read(SharedText{340, 80}), "HUESET /A\r");
  EXPECT_EQ(TakeRunRequest(area).value().ReturnProgram, "PODESK");
  // Taking the request also clears it, so the same command is not found a second time.
  EXPECT_FALSE(TakeRunRequest(area).has_value());
}

TEST(DiskTest, NoPathLeavesTheRoot) {
  const Disk disk("/data");
  // Drive C is the root itself and another drive is a folder beneath it. Letters become capitals
  // and a final dot is dropped.
  EXPECT_EQ(disk.HostPath("c:\\co1\\poconfig"), "/data/CO1/POCONFIG");
  EXPECT_EQ(disk.HostPath("D:\\W\\PODESK."), "/data/DRIVE_D/W/PODESK");
  for (const char* path : {"C:\\..\\X", "C:\\A/../../X", "/etc/passwd", "C:\\A\\D:B"}) {
    EXPECT_EQ(disk.HostPath(path), "") << path;
  }
}

// The run-error window shows this text, so it has to say which setting to mend.
TEST(PrintersTest, AFailedCommandNamesItselfAndThePort) {
  const test::TemporaryFolder root;
  // Ports match without regard to case or the final colon, so "lpt1" serves "LPT1:". LPT3 has no
  // command of its own and uses that of the queue it is redirected to, which the message then
  // names.
  Printers printers(root.Path(), {{"lpt1", {.Command = {"no-such-spooler", "-d", "A"}}},
                                  {"LPT2:", {.Command = {"false"}}},
                                  {"\\\\s\\q", {.Command = {"false"}}}});
  ASSERT_TRUE(printers.RedirectPrinterDevice("LPT3:", "\\\\S\\Q"));
  const struct {
    const char* Device;
    int Number;
    const char* Text;
  } cases[] = {{"LPT1:", 2, "No such file or directory: no-such-spooler (LPT1)"},
               {"lpt2", 1, "The command failed with status 1: false (LPT2)"},
               {"LPT3:", 1, "The command failed with status 1: false (\\\\S\\Q)"}};
  for (const auto& [device, number, text] : cases) {
    OutputFile output;
    // Opening succeeds even for a command that does not exist. The failure first shows in the
    // result of Close().
    ASSERT_FALSE(printers.Open(device, output)) << device;
    output.Add("TEXT\n");
    const auto error = output.Close();
    EXPECT_EQ(error.value(), number) << device;
    EXPECT_EQ(error.message(), text) << device;
  }
}

TEST(SettingsTest, NamesTheLineOfABadSetting) {
  const std::pair<const char*, const char*> cases[] = {
      {"[locks]\nretries = 256", "line 2: locks.retries must be a whole number from 0 to 255"},
      {"[locks]\nretrys = 1", "line 2: locks.retrys is not a setting"},
      {"[security]\nenabled = 1", "line 2: security.enabled must be true or false"},
      {"[company]\ncode = \"../X\"", "line 2: company.code must be"},
      {"[company]\nname = \"5 €\"",
       "line 2: company.name cannot be shown: the character € is not in code page 437"},
      {"[drives]\nXX = \"D\"", "line 2: drives.XX is not a setting"},
      {"[printers]\nLPT1 = { command = \"lp\" }", "line 2: printers.LPT1.command must be a list"},
      {"\n[screen", "line 2: "}};
  const test::TemporaryFolder root;
  for (const auto& [text, message] : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // loaded. Opening it again empties the file of the previous case.
    std::ofstream(SettingsPath(root.Path())) << text;
    EXPECT_THAT([&] { LoadSettings(root.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

// The screen shows code page 437; the system gets what was written.
TEST(SettingsTest, TakesTheCompanyNameInTheCodePageAndAPathAsWritten) {
  const test::TemporaryFolder root;
  std::ofstream(SettingsPath(root.Path())) << "[company]\nname = \"Zürich Pumpen ½\"\n"
                                           << "[printers]\nLPT1 = { file = \"Zürich.prn\" }\n";
  const Settings settings = LoadSettings(root.Path()).value();
  // In code page 437 ü is the single byte 81 hex; the file name below keeps its two UTF-8 bytes,
  // C3 BC.
  EXPECT_EQ(settings.CompanyName, "Z\x81rich Pumpen \xAB");
  EXPECT_EQ(settings.PrinterPorts.at("LPT1").File, "Z\xC3\xBCrich.prn");
}

// Members are built in the order they are declared, so company_ has to stand before rig_, which is
// made from it. Ask() returns while the field is still waiting for keys; answer_ is set only once
// Enter or Esc ends the edit.
class PromptTest : public testing::Test {
 protected:
  test::Rig& Ask() {
    return rig_.Start([this](Frame& frame) {
      answer_ = EditField(frame.Services(), {.Text = "NAME: ", .Length = 3, .Offered = "AB"});
    });
  }

  test::TestCompany company_;
  std::optional<std::string> answer_;
  test::Rig rig_{company_};
};

TEST_F(PromptTest, EditsAnAnswer) {
  // A character typed first replaces the offered AB, but after a cursor key the offer stays and is
  // typed over: Right, then x, gives Ax. A fourth character is ignored. Esc gives no answer at
  // all, which differs from an empty one.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"<Enter>", "AB"},
      {"x<Enter>", "x"},
      {"<Right>x<Enter>", "Ax"},
      {"wxyz<Enter>", "wxy"},
      {"xyz<Backspace><Enter>", "xy"},
      {"x<Esc>", std::nullopt}};
  for (const auto& [keys, answer] : cases) {
    Ask().Press(keys);
    EXPECT_EQ(answer_, answer) << keys;
  }
}

TEST_F(PromptTest, ShiftTabShowsTheNotesWhenThereAreSome) {
  // Kept so that the last line can show that closing the notes brings back the very same screen.
  const std::string prompt = Ask().Text();
  EXPECT_EQ(rig_.Press("<Shift-Tab>").Tones(), 1);
  company_.Files().WriteFile("C:\\HELP\\PONOTES", "Ring the mill first.\n");
  EXPECT_THAT(rig_.Press("<Shift-Tab>").Text(), HasSubstr("Ring the mill first."));
  EXPECT_EQ(rig_.Press("<Esc>").Text(), prompt);
}

}  // namespace
}  // namespace podesk
