/*
 * Keeps settings and state in one block of 512 bytes at fixed offsets. The constructor lays the
 * settings and the date out in it, and the typed Read and Write overloads are how the other
 * methods reach the bytes. Drives are found through DriveTableIndex, which both the constructor
 * and GetLocationDrive use, so that they agree on the table's order.
 */
#include "platform/runtime/shared_area.h"

#include "platform/runtime/text.h"
#include "platform/store/suite_path.h"

namespace podesk {

// Each system has two neighbouring entries, its own drive and then that of its work files. AR
// stands at character 3 of the list, so it gets 3 / 3 * 2 = 2, and ARW gets 3. Codes are matched
// in capitals only.
std::optional<int> DriveTableIndex(std::string_view locationKey) {
  const bool workFiles = locationKey.size() == 3 && locationKey.ends_with('W');
  if (workFiles) locationKey.remove_suffix(1);
  const auto place = SystemCodeList.find(Join(locationKey, '_'));
  // The length is checked too, because a shorter or longer piece of the list, such as R or UT_AR,
  // would also be found before an underscore.
  if (locationKey.size() != 2 || place == std::string_view::npos) return std::nullopt;
  return static_cast<int>(place / 3 * 2) + (workFiles ? 1 : 0);
}

SharedProgramArea::SharedProgramArea(const Settings& settings,
                                     std::chrono::year_month_day processingDate) {
  Write(Shared::Day, TwoDigits(unsigned{processingDate.day()}));
  Write(Shared::Month, TwoDigits(unsigned{processingDate.month()}));
  Write(Shared::Year, TwoDigits(int{processingDate.year()}));
  Write(Shared::NormalForeground, settings.Foreground);
  Write(Shared::NormalBackground, settings.Background);
  Write(Shared::AccentColour, settings.Accent);
  Write(Shared::SecondAccentColour, settings.SecondAccent);
  Write(Shared::ReverseAccentColour, settings.ReverseAccent);
  Write(Shared::FieldColour, settings.Field);
  Write(Shared::SharedWord22, settings.FlashMilliseconds);
  Write(Shared::SharedByte24, settings.PrintCompanyAddress ? 1 : 0);
  Write(Shared::SecuritySwitch, settings.SecurityFileInUse ? 1 : 0);
  Write(Shared::LockRetryLimit, settings.LockRetryLimit);
  Write(Shared::LockDelayCount, settings.LockDelayMilliseconds);
  Write(Shared::ScreenPageSize, settings.ScreenPageSize);
  Write(Shared::DiskPageSize, settings.DiskPageSize);

  // Systems without a drive in the settings keep the home drive.
  std::string drives(Shared::DriveTable.Length, HomeDrive[0]);
  for (const auto& [locationKey, letter] : settings.Drives) {
    if (const auto index = DriveTableIndex(locationKey)) drives[*index] = letter;
  }
  Write(Shared::DriveTable, drives);
}

int SharedProgramArea::Read(SharedByte place) const {
  return static_cast<unsigned char>(bytes_.at(place.Offset));
}

// The low byte comes first: 400 is stored as 144 and 1, and read back as 144 + 1 * 256.
int SharedProgramArea::Read(SharedWord place) const {
  return Read(SharedByte{place.Offset}) | Read(SharedByte{place.Offset + 1}) << 8;
}

std::string SharedProgramArea::Read(SharedText place) const {
  const auto text =
      std::string_view(bytes_.data(), bytes_.size()).substr(place.Offset, place.Length);
  // The length of 2 is needed to get the zero byte into the set, since a plain literal would end
  // before it. For a text of nothing but blanks and zeros, npos + 1 wraps to 0 and the result is
  // empty.
  return std::string(text.substr(0, text.find_last_not_of(std::string_view(" \0", 2)) + 1));
}

void SharedProgramArea::Write(SharedByte place, int value) {
  bytes_.at(place.Offset) = static_cast<char>(value);
}

void SharedProgramArea::Write(SharedWord place, int value) {
  Write(SharedByte{place.Offset}, value);
  Write(SharedByte{place.Offset + 1}, value >> 8);
}

void SharedProgramArea::Write(SharedText place, std::string_view text) {
  for (const char byte : FitText(text, place.Length)) bytes_.at(place.Offset++) = byte;
}

std::string SharedProgramArea::GetSystemId() const {
  const std::string code = Read(Shared::SystemId);
  // A new area holds zero bytes here, which read as empty, so UT is the system until another is
  // set.
  return code.empty() ? "UT" : code;
}

void SharedProgramArea::SetSystemId(std::string_view code) {
  Write(Shared::SystemId, UpperCase(code));
}

std::string SharedProgramArea::GetLocationDrive(std::string_view locationKey) const {
  // An unknown key of three characters falls back to entry 1, the work files of system 0, and
  // others to entry 0.
  const int index = DriveTableIndex(locationKey).value_or(locationKey.size() == 3 ? 1 : 0);
  return Read(SharedText{Shared::DriveTable.Offset + index, 1}) + ":";
}

}  // namespace podesk
