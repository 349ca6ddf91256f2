#include "fuzz/phrases.h"

#include <algorithm>
#include <map>

#include "platform/runtime/text.h"
#include "support/keys.h"

namespace podesk::test {
namespace {

using Texts = std::vector<std::string_view>;

// In a phrase, each of these marks stands for one of its texts, which may hold marks again.
const std::map<char, Texts> Marks = {
    {'#',  // An order
     {"1001", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010",  "1011", "1012",
      "1013", "1014", "1015", "1016", "1017", "1018", "1019", "1020", "01008", "99999"}},
    {'@',  // A code
     {"1", "2", "3",  "5",      "8",    "21",   "01",        "00001",      "D",  "G",
      "O", "T", "EA", "M",      "L",    "S",    "U",         "Y",          "N",  "A",
      "B", "C", "NP", "260101", "1310", "0000", "PUMP-C100", "VALVE-B100", "A*", "?1"}},
    {'$',  // A number
     {"1",   "2",     "3",     "10",      "12.5",    "0",           "-1",   "-3", ".001", "2%",
      "150", "32768", "99999", "9999999", "-999999", "99999999999", "1e99", ".",  "-",    "1,000"}},
    {'&',  // A date
     {"031526", "123199", "010100", "022928", "022927", "101026", "123126", "000000", "999999"}},
    {'^',  // An action, carried out
     {"<Alt-A><F1>", "<Alt-C><F1>", "<Alt-C><F1>", "<Alt-D><F1>", "<Alt-I><F1>", "<Alt-F><F1>",
      "<Alt-L><F1>", "<Alt-N><F1>", "<Alt-P><F1>"}},
    {'~',  // Some way down a list
     {"", "", "<Down>", "<Down*2>", "<Down*3>", "<Down*4>", "<Down*5>", "<Down*6>", "<PgDn>"}},
    {'|',  // A code looked up
     {"<Alt-Z>~<Enter>", "<F8><Enter>", "<F8*3><Enter>", "<F7><Enter>", "@<Enter>"}},
    {'=',  // An output
     {"<Home><Down><Enter>", "<Home><Down><Enter>", "<Home><Enter>~<Enter>",
      "<End><Enter>OUT<Enter>"}},
    {'_', {"Y", "Y", "N"}},
    {'[',  // The entries of the open order report, of the commitment report and of order printing
     {"<End>A<End><Left>_<Left*2>_<Left*2>_"}},
    {']', {"<End>_<End><Left>1<Enter>", "<End>_<End><Left>2<Enter>"}},
    {'{', {"<Home><PgDn>A", "<Home><PgDn>N", "<Home><PgDn>C", "<Home><PgDn>B"}},
    {'}',  // What may be done to a report's range before it is run
     {"<Alt-O><F1>=", "<Alt-O><F1>=", "<Home><PgDn>~@<Alt-O><F1>=", "<Home><PgDn>~&<Alt-O><F1>="}},
    {'!',  // An answer
     {"Y<Enter>", "N<Enter>", "N<Enter>"}},
    {';',  // A vendor
     {"1", "2", "3", "4", "5", "7", "13", "21", "22", "99"}},
    {':',  // An item
     {"PUMP-C100", "PUMP-C300", "SEAL-075", "BEARING-25", "COUPLING-1", "VALVE-B100", "GASKET-200",
      "DRIVE-5", "TANK-80", "WIRE-12", "NO-SUCH"}},
    {'`',  // A location
     {"1", "2", "3", "00002", "4"}},
    {'"',  // A vendor's name, or what none bears
     {"corvane", "zz", "Corv", "Galloran", "aldermoor pump"}},
    {'\'',  // The start of an item's description
     {"Ball", "Mech", "Shaft", "Centrifugal", "Pipe 2", "xyz"}},
    {'+',  // From the item of an order line, the ways to another item
     {":<Enter>", ":<Enter><Enter>", ":<Right>", "<F8>", "<F7>", "<F8*2>", "<Right>'<Enter>",
      "<Right><F8>", "<Alt-Z>~<Enter>"}},
    {'\\',  // The same on the change screen, on past the location
     {":<Enter><Right>", ":<Enter><Enter>", ":<Right*2>", "<F8><Right*3>", "<F7><Right*2>",
      "<Right>'<Enter><Right>", "<Right><F8><Right*2>"}},
    {'(',  // From the job to one of the amounts, with or without a retention between
     {"<Right*5>", "<Right*6>", "<Right*7>", "<Right*8>"}},
    {')',  // An order to select, most often one with job-cost rows and no serial numbers
     {"1011", "1016", "1011", "1016", "1010", "1014"}},
};

const Texts InViewer = {"<PgDn>", "<PgUp><Right*3>", "<End><Up*2>", "<Home>"};
const Texts ForForms = {"=", "!", "<Esc><End><Enter>",
                        "<Esc><Home><Enter>#<Enter><Enter>=", "<Enter*3>="};

const std::map<std::string_view, Texts> Phrases = {
    {"ORDEDIT",
     {"<Alt-1><F2>|<Alt-2>||<Enter*3>$<Enter>$<Enter*4><Alt-1><Alt-A><F1>",
      "<Alt-1><F2>1<Enter><Alt-2><F8><Enter><F8><Enter*5>3<Enter*4><Alt-1><Alt-A><F1>",
      "<Alt-1><F2><Alt-I><PgDn*2>#<F1><Alt-2>~<Right*7>$<Enter><Alt-1><Alt-C><F1>",
      "<Alt-1><F2><PgDn>#<Alt-I><F1>", "<Alt-1><F2><PgDn*2>#<Alt-I><F1>", "<Alt-1>^", "^",
      "<Alt-2>~||&$<Enter>$<Enter>", "<Alt-2><F5>$<Enter>", "<Alt-4>~||||$<Enter>$<Enter>",
      "<Alt-1><PgDn*2>~|", "<Alt-1><PgDn*2><Enter*4>1<Enter>$<Enter>&<Alt-2>", "<F4><PgDn>||",
      // A refused name, then the vendor's code, or a fault elsewhere first.
      "<Alt-1><F2><Alt-A><Down>\"<Enter><Up>;<Down><F1>",
      "<Alt-1><F2><Alt-A><Down>\"<Enter><Down><F1>1<Enter><F1>",
      // A line's item changed after its location was filled, or left without it.
      "<Alt-1><F2><Alt-A>;<Enter><Alt-2>~:<Enter>`<Enter><Left*3>+<Alt-1><Alt-A><F1>",
      "<Alt-1><F2><PgDn*2>#<Alt-I><F1><Alt-2>~:<Enter>`<Enter><Left*3>+<Alt-1><Alt-C><F1>",
      "<Alt-1><F2><PgDn*2>#<Alt-I><F1><Alt-2>~+<Alt-1><Alt-C><F1>",
      "<Alt-1><F2><Alt-A>;<Enter><Alt-2>:<Enter>`<Enter><Down><Left*3>:<Enter>`<Enter><Left*3>"
      "<F3><Alt-1><Alt-A><F1>",
      "<Alt-1><F2><Alt-A>;<Enter><Alt-2>~:<Enter><Right><Alt-1><Alt-A><F1>",
      // A location refused, then stepped from.
      "<Alt-1><F2><Alt-A>;<Enter><Alt-2>~:<Enter>1<Enter><Left>3<Enter><F7>1<Right><Alt-1>"
      "<Alt-A><F1>",
      "<Alt-1><F2><Alt-A>;<Enter><Alt-2>~:<Enter>`<Enter><Left>3<Enter><F8>2<Right><Alt-1>^"}},
    {"ITEMCHG",
     {"#<Enter>|<Enter*3>$<Enter*3>", "#<Enter><F8><Enter*4>$<Enter*3><F1>", "||", "!",
      // A row's item changed after its location was filled.
      "#<Enter>:<Enter>`<Enter><Left*3>\\<F1>",
      "#<Enter>:<Enter><Enter><Enter><Right>$<Enter><Enter><Up><Right>:<Enter><Right><F1>"}},
    {"ORDPICK",
     {"<Alt-1><F2>#<Alt-I><F1>", "<Alt-1><F2>#<Alt-I><F1><Alt-S><F1>", "<Alt-1><Alt-S><F1>",
      "<Alt-1><Alt-U><F1>", "<Alt-1>^", "<Alt-1><PgDn>@<Enter>&&", "<Alt-2>~$<Enter>$<Enter>",
      "<Alt-3>~@<Down>$<Down>$<Down>", "<Alt-4>~||||$<Enter>$<Enter>", "<Enter>",
      // Amounts typed on job-cost rows, old and new, or quantities on lines, before the order is
      // selected or unselected.
      "<Alt-1><F2>)<Alt-I><F1><PgDn><Enter>111526111526111526111526<Alt-4>($<Enter>"
      "<Alt-1><Alt-S><F1>",
      "<Alt-1><F2>)<Alt-I><F1><PgDn><Enter>111526111526111526111526<Alt-4><Down>($<Enter>"
      "<Alt-1><Alt-S><F1>",
      "<Alt-1><F2>)<Alt-I><F1><PgDn><Enter>111526111526111526111526<Alt-4><Down*2>@<Enter>"
      "@<Enter>($<Enter>$<Enter><Alt-1><Alt-S><F1>",
      "<Alt-1><F2>)<Alt-I><F1><Alt-2>~<Right>$<Enter><Alt-1><Alt-U><F1>"}},
    {"CODEFILE",
     {"<F2>@<Enter>@<Enter>^", "<F2>#<Enter>^", "<F2>#<Alt-I><F1>~&<Alt-C><F1>",
      "<Alt-F><F1><Alt-C><F1>", "~@^", "~&^", "^", "|", "<Enter>"}},
    {"RPTSETUP",
     {"~<Enter>", "<Alt-O><F1>", "=", "[", "]", "{", "<Home>@<Enter>@<Enter><Alt-A><F1>", "~|",
      "~&", "^", "^", "<Home>@<Enter>[<Alt-A><F1>", "<Home>@<Enter>]<Alt-A><F1>",
      "<Home>@<Enter>{<Alt-A><F1>"}},
    {"ORDCLEAN", {"<Enter*2>=", "12/31/26<Enter*2>=", "12/31/99<Enter>12/31/99<Enter>=", "!"}},
    {"CHGPOST", {"=", "<Enter>", "<F1>", "!", "<Esc>"}},
    {"ORDPRINT", ForForms},
    {"RCVPRINT", ForForms},
};

struct Way {
  std::string_view Keys;
  Texts Programs;
};

const Way Ways[] = {
    {"<Enter*2>", {"ORDEDIT"}},
    {"<Enter><Down><Enter><End><Enter>{}", {"ORDPRINT"}},
    {"<Enter><Down*2><Enter>", {"ITEMCHG"}},
    {"<Enter><Down*3><Enter>", {"CHGPOST"}},
    {"<Enter><Down*4><Enter>", {"ORDPICK"}},
    {"<Enter><Down*5><Enter>", {"RCVPRINT"}},
    {"<Enter><Down*6><Enter>", {"ORDCLEAN", "POBRIDGE"}},
    {"<Down><Enter*2>~<Enter><End><Enter>[}", {"OPENLIST", "POBRIDGE"}},
    {"<Down><Enter><Down><Enter>~<Enter><End><Enter>]}", {"STOCKDUE", "POBRIDGE"}},
    {"<Enter><Down><Enter>", {"RPTSETUP"}},
    {"<Down><Enter>~<Enter>~<Enter>", {"RPTSETUP"}},
    {"<Down*2><Enter>~<Enter>", {"CODEFILE"}},
};

constexpr Key CommandKeys[] = {
    Key::Enter, Key::Enter, Key::Enter,    Key::Enter,    Key::Backspace, Key::Up,   Key::Down,
    Key::Down,  Key::Left,  Key::Right,    Key::Right,    Key::Home,      Key::End,  Key::PgUp,
    Key::PgDn,  Key::Ins,   Key::Del,      Key::F1,       Key::F2,        Key::F3,   Key::F5,
    Key::F6,    Key::F7,    Key::F8,       Key::F9,       Key::F10,       Key::Alt1, Key::Alt2,
    Key::Alt3,  Key::Alt4,  Key::CtrlLeft, Key::CtrlRight};

// These cover the screen with something that takes few keys, so that they must come seldom.
const Texts Excursions = {"<Esc>",     "<Esc>",       "<Alt-Z>",          "<Alt-Z>@~<Enter>",
                          "<F4>~<F4>", "<Tab>~<Esc>", "<Shift-Tab>~<Esc>"};

std::string Expand(std::string_view phrase, Dice& dice) {
  std::string text;
  for (const char character : phrase) {
    const auto mark = Marks.find(character);
    text += mark != Marks.end() ? Expand(dice.Pick(mark->second), dice) : Join(character);
  }
  return text;
}

std::vector<Key> KeysOf(std::string_view phrase, Dice& dice) {
  return ParseKeys(Expand(phrase, dice));
}

// Now and then one beyond ASCII.
Key AnyCharacter(Dice& dice) {
  if (dice.Percent(5)) return CharacterKey(static_cast<char>(0x80 + dice.Below(128)));
  return CharacterKey(static_cast<char>(' ' + dice.Below(95)));
}

// Also those that no program has a use for.
Key AnyKey(Dice& dice) {
  if (dice.Percent(30)) return AltKey(*TypedCharacter(AnyCharacter(dice)));
  return static_cast<Key>(1 + dice.Below(255));
}

}  // namespace

std::vector<Key> WayTo(std::string_view program, Dice& dice) {
  Texts ways;
  for (const auto& [keys, programs] : Ways) {
    if (program.empty() || std::ranges::count(programs, program) > 0) ways.push_back(keys);
  }
  return KeysOf(Join("<Ctrl-PgUp>", dice.Pick(ways)), dice);
}

std::vector<Key> PurposefulKeys(std::string_view program, Dice& dice) {
  const auto phrases = Phrases.find(program);
  return KeysOf(dice.Pick(phrases != Phrases.end() ? phrases->second : InViewer), dice);
}

std::vector<Key> AimlessKeys(Dice& dice) {
  static const Texts entries = {"#", "@", "$", "&", "#<Enter>", "@<Enter>", "$<Enter>", "|"};
  const int roll = dice.Below(100);
  if (roll < 52) return {dice.Pick(CommandKeys)};
  if (roll < 74) return KeysOf(dice.Pick(entries), dice);
  if (roll < 81) return KeysOf(dice.Pick(Excursions), dice);
  if (roll < 90) return {AnyCharacter(dice)};
  if (roll < 98) return {AnyKey(dice)};
  const Key held = roll == 98 ? AnyCharacter(dice) : dice.Pick(CommandKeys);
  return std::vector<Key>(dice.Below(40) + 1, held);
}

}  // namespace podesk::test
