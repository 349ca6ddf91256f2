/*
 * Runs the menu from its start-up checks until control leaves it. RunApplicationMenu ends early if
 * the checks or the menu file demand it, and otherwise hands the loaded menu to KeyLoop, which
 * draws, reads a key and acts on it without end. The loop's main state is the current position,
 * which is set only through GoTo, so that it names a group of the menu whenever the screen is
 * drawn or an item chosen. The exits do not return, and the switch statements and the code behind
 * the exits count on that.
 */
#include "menu/menu_program.h"

#include "menu/exits.h"
#include "menu/menu_files.h"
#include "menu/menu_screen.h"
#include "menu/notices.h"
#include "menu/selection.h"
#include "menu/startup.h"

namespace podesk::menu {
namespace {

constexpr int F6PressesForBridge = 4;

// The menu goes by a key's code, which Alt-P, Alt-R and Alt-C share with its three hot keys.
Key ByCode(Key key) { return IsAltLetter(key) ? static_cast<Key>(KeyCode(key)) : key; }

class KeyLoop {
 public:
  KeyLoop(Frame& frame, Menu menu) : frame_(frame), menu_(std::move(menu)) {
    const SharedProgramArea& area = frame.Services().Area();
    // The shared area may hold a group or item that this menu does not have. GoTo then starts at
    // the first.
    GoTo({area.Read(Shared::MenuGroup), area.Read(Shared::MenuItem)});
  }

  // Keys typed ahead count, so that a user can go through the groups without looking.
  [[noreturn]] void Run() {
    while (true) {
      Draw();
      HighlightItem(frame_.Services(), Group(), position_.Item);
      Handle(ByCode(frame_.Services().ReadKey()));
    }
  }

 private:
  const MenuGroup& Group() const { return menu_.Group(position_.Group); }

  void GoTo(MenuPosition position) { position_ = menu_.Settle(position); }
  void GoToItem(int item) { GoTo({position_.Group, item}); }

  void Draw() {
    DrawMenuScreen(frame_.Services(), menu_, position_, versionText_);
    frame_.Services().Area().SetProgramTitle(Group().Title);
    frame_.Common().HelpContext = Group().HelpContext;
  }

  void Handle(Key key) {
    // Any other key sets the count back to 0, so only F6 presses in a row add up.
    f6Count_ = key == Key::F6 ? f6Count_ + 1 : 0;
    switch (key) {
      case Key::Up: GoToItem(position_.Item > 1 ? position_.Item - 1 : Group().ItemCount()); break;
      // Going past the end relies on Settle: from item 5 of 5 this asks for 6 and gets 1. Up has
      // to wrap by itself, as 0 would also become 1.
      case Key::Down: GoToItem(position_.Item + 1); break;
      case Key::Home: GoToItem(1); break;
      case Key::End: GoToItem(Group().ItemCount()); break;
      case Key::CtrlPgUp: GoTo({}); break;
      case Key::Enter: Select(); break;
      case Key::Esc: GoToParent(); break;
      case Key::F6: CountF6(); break;
      // This case and the next three need no break, because their calls never return.
      case Key::CtrlHome: ReturnToOperatingSystem(frame_, position_);
      case Key::CtrlDown: LeaveToRun(frame_, position_, "KEYPLAY/T /P");
      case Key::AltF11: LeaveToRun(frame_, position_, "KEYREC/T /P");
      case Key::AltEnter: LeaveToRun(frame_, position_, "HUESET");
      default:
        if (const auto character = TypedCharacter(key)) Search(UpperCase(*character));
    }
  }

  // Items count from 1 and the vector from 0, so position_.Item is already the index of the item
  // after the current one. From item 2 of 5 the search tries 3, 4, 5, 1 and last 2 itself, so
  // typing a letter again moves on to the next match. In an empty group the loop does not run,
  // which also avoids a division by zero.
  void Search(char initial) {
    const int count = Group().ItemCount();
    for (int step = 0; step < count; ++step) {
      const int index = (position_.Item + step) % count;
      if (Group().Items[index].Text.starts_with(initial)) {
        GoToItem(index + 1);
        return;
      }
    }
  }

  void Select() {
    // An empty group still has position 1, so this must come before the index below.
    if (Group().Items.empty()) return;
    const std::optional<int> linked = Group().Items[position_.Item - 1].LinkedGroup();
    if (!linked) {
      // Draws the screen anew to take off the highlight that Run put on it.
      Draw();
      RunMenuSelection(frame_, menu_, position_);
    } else if (menu_.HasGroup(*linked) && menu_.Group(*linked).AccessLetter == 'N') {
      frame_.ShowAccessDenied();
    } else {
      // A link to a group that does not exist also gets here, and GoTo turns it into group 1.
      GoTo({*linked, 1});
    }
  }

  void GoToParent() {
    // Does not return, so the line below always finds a parent.
    if (!Group().Parent) ReturnToMasterMenu(frame_, position_);
    GoTo(*Group().Parent);
  }

  void CountF6() {
    if (f6Count_ < F6PressesForBridge) return;
    // Set back before the call, so that four new presses are needed if it returns.
    f6Count_ = 0;
    StartBridge(frame_, menu_, position_);
  }

  Frame& frame_;
  const Menu menu_;
  // Members are initialised in the order of their declaration, and this one uses frame_, which
  // must therefore stay above it.
  const std::string versionText_ = ReadVersionText(frame_);
  MenuPosition position_;
  int f6Count_ = 0;
};

std::string RootText(Frame& frame) { return frame.Services().Files().Root().string(); }

[[noreturn]] void StopWithoutCompany(Frame& frame) {
  ShowNoCompanyData(frame, ReadMenuTitle(frame));
  frame.SetFailure(
      Join("run `podesk init` or restore a backup: there is no company in ", RootText(frame)));
  ReturnToMasterMenu(frame);
}

[[noreturn]] void StopWithoutMenu(Frame& frame) {
  ShowNoMenuFile(frame);
  frame.SetFailure(Join("cannot read the menu RESOURCE/", MenuFileName, " in ", RootText(frame),
                        "; restore it from a backup"));
  ReturnToMasterMenu(frame);
}

[[noreturn]] void OfferConversion(Frame& frame) {
  frame.Common().AccessLetter = '1';  // For the conversion program.
  if (AskToConvert(frame, ReadVersionText(frame))) LeaveToRun(frame, {}, "UPGRADER");
  ReturnToMasterMenu(frame);
}

// A lock that TakeMenuItemLock has taken for an item lasts until its slot is unlocked or closed.
// Going through the slots by number needs no record of which ones hold a lock.
void ReleaseLocks(Frame& frame) {
  for (int slot = 1; slot <= MaxFileSlots; ++slot) frame.File(Slot{slot}).Unlock();
}

}  // namespace

void RunApplicationMenu(Frame& frame) {
  switch (RunMenuStartupChecks(frame)) {
    case StartupResult::NoCompanyData: StopWithoutCompany(frame);
    case StartupResult::ConversionRequired: OfferConversion(frame);
    case StartupResult::Ready: break;
  }
  ReleaseLocks(frame);
  Menu menu = LoadMenu(frame);
  // KeyLoop must have at least one group, since Settle falls back on group 1.
  if (menu.Groups.empty()) StopWithoutMenu(frame);
  KeyLoop(frame, std::move(menu)).Run();
}

}  // namespace podesk::menu
