#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/disk/printers.h"
#include "platform/store/sqlite_store.h"

namespace podesk {

// What an installation chooses, in settings.toml of its data root. data/settings.toml explains
// each.
struct Settings {
  std::string CompanyCode = "CO1";
  std::string CompanyName = "My Company";  // In the code page of records, as the screen has it.
  std::string Database;                    // Empty for the SQLite database in the data root.

  int Foreground = 7, Background = 1;
  int Accent = 14, SecondAccent = 13, ReverseAccent = 4, Field = 11;
  int FlashMilliseconds = 400;

  std::map<std::string, char> Drives;  // By system code, with "W" added for its work files.

  int ScreenPageSize = 66, DiskPageSize = 66;
  bool PrintCompanyAddress = false;
  PrintDestinations PrinterPorts;

  int LockRetryLimit = 10, LockDelayMilliseconds = 100;

  bool SecurityFileInUse = false;
  std::string DataDictionaryOwner = "Wm4kR8zT";
};

std::filesystem::path SettingsPath(const std::filesystem::path& root);

// Nothing when the root has no settings, and so no company. Throws std::runtime_error that names
// the line of a bad setting.
std::optional<Settings> LoadSettings(const std::filesystem::path& root);

// Connects to the database that the settings name. Throws std::runtime_error when that fails.
std::unique_ptr<Store> OpenCompanyStore(const std::filesystem::path& root, const Settings& settings,
                                        IfMissing ifMissing = IfMissing::Fail);

}  // namespace podesk
