#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/settings.h"

namespace podesk {

struct SharedByte {
  int Offset;
};
struct SharedWord {
  int Offset;
};
struct SharedText {
  int Offset;
  int Length;
};

// The layout of the shared program area. Offsets count from 0.
namespace Shared {
inline constexpr SharedText Day{3, 2}, Year{7, 2}, Month{9, 2};
inline constexpr SharedByte NormalForeground{13}, NormalBackground{14};
inline constexpr SharedByte AccentColour{16}, SecondAccentColour{17}, ReverseAccentColour{18};
inline constexpr SharedByte FieldColour{19};
inline constexpr SharedWord SharedWord22{22};  // How long a refused date is marked, in ms.
inline constexpr SharedByte SharedByte24{24};  // 1: report headings show the company's address.
inline constexpr SharedText DriveTable{52, 28};
inline constexpr SharedByte ApplicationNumber{80};
inline constexpr SharedByte ItemParameter{81}, MenuGroup{82}, MenuItem{83}, MenuStartState{84};
inline constexpr SharedByte SecuritySwitch{85};
inline constexpr SharedByte LockRetryLimit{91};
inline constexpr SharedWord LockDelayCount{92};  // In ms.
inline constexpr SharedText SystemId{95, 2};
inline constexpr SharedByte ScreenPageSize{97}, DiskPageSize{98};
inline constexpr SharedText ProgramTitle{174, 30};
inline constexpr SharedText ZoomFileName{224, 8};
inline constexpr SharedText RequestCode{256, 3}, RequestReturn{260, 80}, RequestProgram{340, 80};
inline constexpr SharedWord WindowWord{502};
}  // namespace Shared

// The values of Shared::MenuStartState.
namespace MenuStart {
inline constexpr int Full = 0, Ready = 1, OptionsChanged = 2, BackFromPayables = 3;
}

// The suite's systems; the code at character 3k has system number k.
inline constexpr std::string_view SystemCodeList = "UT_AR_OE_IV_MF_AP_PO_PR_JC_GL_BB_FA_LO_SS_";

// The place in the drive table of a system code, or of a code with "W" added for its work files.
std::optional<int> DriveTableIndex(std::string_view locationKey);

// The memory that stays while one program ends and the next starts: the installation's settings,
// the menu's position, and the request for the program to run next.
class SharedProgramArea {
 public:
  SharedProgramArea() = default;
  SharedProgramArea(const Settings& settings, std::chrono::year_month_day processingDate);

  int Read(SharedByte place) const;
  int Read(SharedWord place) const;
  // Without trailing blanks and zero bytes.
  std::string Read(SharedText place) const;

  // Numbers keep their low bytes; a text is cut or padded with blanks.
  void Write(SharedByte place, int value);
  void Write(SharedWord place, int value);
  void Write(SharedText place, std::string_view text);

  std::string GetSystemId() const;
  void SetSystemId(std::string_view code);
  std::string GetProgramTitle() const { return Read(Shared::ProgramTitle); }
  void SetProgramTitle(std::string_view title) { Write(Shared::ProgramTitle, title); }
  std::string GetZoomFileName() const { return Read(Shared::ZoomFileName); }
  void SetZoomFileName(std::string_view name) { Write(Shared::ZoomFileName, name); }

  // The drive, with its colon, for a location key as DriveTableIndex takes it. An unknown system
  // has the drives of system 0.
  std::string GetLocationDrive(std::string_view locationKey) const;

 private:
  std::array<char, 512> bytes_{};
};

}  // namespace podesk
