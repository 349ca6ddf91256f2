/*
 * Shows the messages for the cases in which the menu or a selection cannot go on, and asks whether
 * company data may be converted. Three of the functions put lines of text together and leave the
 * display to ShowNotice. AskToConvert draws its own screen from a table and reads the keys itself,
 * because it needs an answer. Nothing here ends the menu or records a failure: that is left to the
 * callers, which act after the notice is done.
 */
#include "menu/notices.h"

#include "menu/menu_screen.h"
#include "platform/terminal/glyphs.h"
#include "records/report_files.h"

namespace podesk::menu {
namespace {

// The members stand in the order in which AskToConvert unpacks them and passes them to
// Screen::Write, so a change of order must be made there too. The text is only a view, which suits
// the literals of the table below.
struct PlacedText {
  int Row, Column;
  std::string_view Text;
};

// Labels start in column 3 and their explanations about column 22. The rows run from 8 to 22,
// clear of the version text in row 3 and the heading in row 6, which AskToConvert writes
// separately.
constexpr PlacedText ConversionNotice[] = {
    {8, 3, "Before you can access this new version of P/O,  the system must convert some"},
    {9, 3, "of your company's data.  The conversion will take place automatically if you"},
    {10, 3, "proceed.  Before proceeding, please consider the following points:"},
    {13, 3, "BACKUP DATA      -"},
    {13, 23, "You should have a complete BACKUP of all company data"},
    {14, 22, "prior to running this conversion."},
    {16, 3, "NO MULTI-USER    -"},
    {16, 22, "In a multi-user (i.e. network) environment, make sure"},
    {17, 22, "that there are NO other users accessing Tamarind while"},
    {18, 22, "this conversion is running."},
    {20, 3, "ALLOW TIME       -"},
    {20, 22, "The time required for this conversion is directly"},
    {21, 22, "proportional to the amount of company data on file."},
    {22, 22, "Allow plenty of time, and please be patient."}};

// A line that goes on under the text behind a label such as "SITUATION: ".
template <typename... Texts>
std::string Continued(const Texts&... texts) {
  // Labels are filled up to the same 11 columns, as in "CAUSE:" with five blanks, so that the text
  // behind them lines up with these lines.
  return Join(Blanks(11), texts...);
}

// Group titles can have rules around them, such as those that LocalGroup adds, which would look
// odd within a sentence. Blanks, hyphens and rule glyphs go from both ends but stay inside, so "-
// Set-Up -" becomes "Set-Up". The result is a view into the caller's text.
std::string_view WithoutRules(std::string_view title) {
  const std::string rules = Join("- ", Glyph::Horizontal);
  // If nothing but rules is found, npos + 1 wraps to 0 and the title becomes empty. The next line
  // must test for that, since substr would throw on the npos of a second failed search.
  title = title.substr(0, title.find_last_not_of(rules) + 1);
  return title.empty() ? title : title.substr(title.find_first_not_of(rules));
}

}  // namespace

void ShowNoCompanyData(Frame& frame, std::string_view menuTitle) {
  const Settings& settings = frame.Services().Installation();
  // Asks for the directory in which the report definition file belongs, so that the notice names a
  // real place to look in.
  const std::string directory = frame.Paths().BuildSlotDirectory(ReportDefinitionRecord::FileName);
  ShowNotice(frame.Services(), menuTitle,
             {Join("SITUATION:  Can not access system: ", menuTitle),
              Continued("for company: ", settings.CompanyCode, " - ", settings.CompanyName), "",
              "CAUSE:     Unable to find company data file(s) for this system",
              Continued("in directory: ", directory), "",
              "SOLUTION:  If this is the first time you have accessed this system for",
              Continued("this company, you must use the INITIALIZE FILES option on the"),
              Continued("System Manager COMPANY SETUP menu to initialize ALL data"),
              Continued("files for ", menuTitle, "."), "",
              Continued("If you have already configured data for this system/company,"),
              Continued("you must restore a backup of this data before proceeding.")});
}

void ShowNoMenuFile(Frame& frame) {
  // The heading is fixed because the menu's own title would have to come from the very file that
  // is missing.
  ShowNotice(frame.Services(), "Menu Unavailable:",
             {Join("The menu definition file ", MenuFileName, " is missing or damaged.")});
}

// Only gets the answer and converts nothing. On true, the caller leaves the menu to run the
// conversion program.
bool AskToConvert(Frame& frame, std::string_view versionText) {
  Runtime& runtime = frame.Services();
  Screen& screen = frame.Display();
  screen.Clear(frame.Colours().Normal);
  screen.Write(6, 27, "NOTICE: CONVERSION REQUIRED", frame.Colours().Highlight);
  ShowVersionText(runtime, versionText);
  for (const auto& [row, column, text] : ConversionNotice) {
    screen.Write(row, column, text, frame.Colours().Text);
  }
  frame.ShowMessageLine("<F1>=Proceed,  <Esc>=Return to System Manager", MessageMode::KeyHelp);
  // Any key but these two sounds a tone and the wait goes on, so a stray key neither starts the
  // conversion nor turns it down.
  while (true) {
    const Key key = runtime.WaitForKey();
    if (key == Key::F1 || key == Key::Esc) return key == Key::F1;
    runtime.SoundAttentionTone();
  }
}

// The program is given without its extension, which is added in the text. The group title may
// still have its rules.
void ShowMissingProgramFile(Frame& frame, std::string_view itemText, std::string_view groupTitle,
                            std::string_view program) {
  ShowNotice(frame.Services(), itemText,
             {Join("SITUATION: Can not access selection: ", itemText),
              Continued("on menu: ", WithoutRules(groupTitle), "."), "",
              Join("CAUSE:     Unable to find program file: ", program, ".EXE"),
              Continued("Most likely, the software is not installed properly."), "",
              "SOLUTION:  Re-install software from Master Diskettes."});
}

}  // namespace podesk::menu
