/*
 * Turns settings.toml into a Settings value and opens the database that it names. LoadSettings
 * parses the file and hands the root table to ReadSettings, which starts from the defaults and
 * overwrites what the file gives, one Section for each table. A Section remembers the keys that
 * were asked for, so that those left over when its reader is done are refused as mistakes. A value
 * of the wrong type or out of range ends the load with a std::runtime_error that gives file, line
 * and full key.
 */
#include "platform/runtime/settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "platform/runtime/shared_area.h"
#include "platform/runtime/text.h"
#include "platform/store/postgres_address.h"
#include "platform/store/postgres_store.h"
#include "platform/store/suite_path.h"
#include "platform/terminal/glyphs.h"

namespace podesk {
namespace {

// Reads the values of one table, and refuses those that nobody asked for.
class Section {
 public:
  // The table is null for a section that the file leaves out; reads then find nothing and keep the
  // defaults. The name is the prefix for messages and ends in a dot, such as "company.", or is
  // empty for the root.
  Section(const toml::table* table, std::string name) : table_(table), name_(std::move(name)) {}

  // The key must be in the table, because its node supplies the path and line of the message.
  // Checks that run after a Read therefore rely on the defaults passing them: a refusal of an
  // absent key would have no node to point at.
  [[noreturn]] void Refuse(std::string_view key, std::string_view complaint) const {
    const toml::source_region& place = table_->get(key)->source();
    throw std::runtime_error(Join(*place.path, ", line ", std::to_string(place.begin.line), ": ",
                                  name_, key, " ", complaint));
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    if (table_ != nullptr) {
      for (const auto& [key, value] : *table_) keys.emplace_back(key.str());
    }
    return keys;
  }

  // Reads a nested table through a Section of its own. The reader runs even when the table is
  // absent, and the check for unknown keys comes after it, since only then are the wanted keys
  // recorded.
  template <typename ReadValues>
  void Within(const std::string& key, ReadValues readValues) {
    const toml::node* node = Take(key);
    if (node != nullptr && !node->is_table()) Refuse(key, "must be a [section]");
    Section inner(node != nullptr ? node->as_table() : nullptr, name_ + key + ".");
    readValues(inner);
    inner.RefuseUnknownKeys();
  }

  void Read(const std::string& key, int& value, int lowest, int highest) {
    const std::string complaint = Join("must be a whole number from ", std::to_string(lowest),
                                       " to ", std::to_string(highest));
    // The number stays 64 bits wide until its range is checked, so a huge one is refused instead
    // of wrapping into range. An absent key yields the present value, so defaults must lie within
    // the limits.
    const auto number = Exact<std::int64_t>(key, complaint).value_or(value);
    if (number < lowest || number > highest) Refuse(key, complaint);
    value = static_cast<int>(number);
  }

  void Read(const std::string& key, bool& value) {
    value = Exact<bool>(key, "must be true or false").value_or(value);
  }

  void Read(const std::string& key, std::string& value) {
    value = Exact<std::string>(key, "must be a text in quotes").value_or(value);
  }

  // For a text that the screen shows, and so must be in the code page of records.
  void ReadShown(const std::string& key, std::string& value) {
    // The UTF-8 text goes into a copy, and the value changes only once the conversion has
    // succeeded. A default takes the same path, so it must be valid UTF-8 too.
    std::string text = value;
    Read(key, text);
    try {
      value = GlyphsFromUtf8(text);
    } catch (const NotInCodePage& fault) {
      Refuse(key, Join("cannot be shown: ", fault.what(), "; write it without that"));
    }
  }

  void Read(const std::string& key, std::vector<std::string>& words) {
    const toml::node* node = Take(key);
    if (node == nullptr) return;
    // An empty list is refused as well, because toml++ calls an empty array not homogeneous.
    if (!node->is_array() || !node->is_homogeneous<std::string>()) {
      Refuse(key, R"(must be a list of words, such as ["lp", "-d", "NAME"])");
    }
    // Words are appended to what the vector holds, so the caller passes an empty one.
    for (const toml::node& word : *node->as_array()) words.push_back(word.as_string()->get());
  }

  void RefuseUnknownKeys() const {
    for (const std::string& key : Keys()) {
      if (!taken_.contains(key)) Refuse(key, "is not a setting; correct or remove it");
    }
  }

 private:
  // Reads must fetch their node here: a key that is read past this method would later be refused
  // as unknown.
  const toml::node* Take(const std::string& key) {
    taken_.insert(key);
    return table_ != nullptr ? table_->get(key) : nullptr;
  }

  // Accepts only the exact TOML type, with no conversion: 7.0 is not taken for a whole number, nor
  // 1 for true.
  template <typename Value>
  std::optional<Value> Exact(const std::string& key, std::string_view complaint) {
    const toml::node* node = Take(key);
    if (node == nullptr) return std::nullopt;
    if (!node->is<Value>()) Refuse(key, complaint);
    return node->value_exact<Value>();
  }

  const toml::table* table_;
  std::string name_;
  std::set<std::string> taken_;
};

void ReadCompany(Section& company, Settings& settings) {
  company.Read("code", settings.CompanyCode);
  if (!IsPlainFileName(settings.CompanyCode) || settings.CompanyCode.size() > 8) {
    company.Refuse("code", "must be 1 to 8 letters or digits");
  }
  company.ReadShown("name", settings.CompanyName);
  company.Read("database", settings.Database);
  // The address check is for PostgreSQL only; an empty text selects the SQLite database and needs
  // none.
  if (settings.Database.empty()) return;
  if (const auto fault = FaultInPostgresAddress(settings.Database)) {
    company.Refuse("database", *fault);
  }
}

void ReadScreen(Section& screen, Settings& settings) {
  screen.Read("foreground", settings.Foreground, 0, 15);
  screen.Read("background", settings.Background, 0, 7);
  screen.Read("accent", settings.Accent, 0, 15);
  screen.Read("second_accent", settings.SecondAccent, 0, 15);
  screen.Read("reverse_accent", settings.ReverseAccent, 0, 15);
  screen.Read("field", settings.Field, 0, 15);
  screen.Read("flash_milliseconds", settings.FlashMilliseconds, 0, 65535);
}

void ReadDrives(Section& drives, Settings& settings) {
  for (const std::string& key : drives.Keys()) {
    // A key that is no system code is skipped without being taken, so Within refuses it afterwards
    // with its line.
    if (!DriveTableIndex(key)) continue;
    std::string letter;
    drives.Read(key, letter);
    // The cast matters because isalpha is undefined for a negative char, which a byte above 127
    // can be.
    if (letter.size() != 1 || std::isalpha(static_cast<unsigned char>(letter[0])) == 0) {
      drives.Refuse(key, "must be one drive letter");
    }
    settings.Drives[key] = UpperCase(letter[0]);
  }
}

void ReadPrinters(Section& printers, Settings& settings) {
  for (const std::string& name : printers.Keys()) {
    std::string file;
    std::vector<std::string> command;
    // Every key under printers is a table named after the printer, and its two settings land in
    // fresh variables, so nothing carries over from the printer before.
    printers.Within(name, [&](Section& printer) {
      printer.Read("file", file);
      printer.Read("command", command);
    });
    // The two are equal when both are given or neither is, and both cases are refused. An empty
    // text for the file counts as not given.
    if (file.empty() == command.empty()) printers.Refuse(name, "needs either a file or a command");
    settings.PrinterPorts[name] = {file, command};
  }
}

// The names here are the file's format. A new setting needs a read in its section, or files that
// contain it are refused.
Settings ReadSettings(const toml::table& file) {
  Settings settings;
  Section top(&file, "");
  top.Within("company", [&](Section& company) { ReadCompany(company, settings); });
  top.Within("screen", [&](Section& screen) { ReadScreen(screen, settings); });
  top.Within("drives", [&](Section& drives) { ReadDrives(drives, settings); });
  top.Within("printers", [&](Section& printers) { ReadPrinters(printers, settings); });
  top.Within("reports", [&](Section& reports) {
    reports.Read("screen_page_size", settings.ScreenPageSize, 20, 255);
    reports.Read("disk_page_size", settings.DiskPageSize, 20, 255);
    reports.Read("company_address", settings.PrintCompanyAddress);
  });
  top.Within("locks", [&](Section& locks) {
    locks.Read("retries", settings.LockRetryLimit, 0, 255);
    locks.Read("delay_milliseconds", settings.LockDelayMilliseconds, 0, 65535);
  });
  top.Within("security", [&](Section& security) {
    security.Read("enabled", settings.SecurityFileInUse);
    security.Read("DataDictionaryOwner", settings.DataDictionaryOwner);
  });
  top.RefuseUnknownKeys();
  return settings;
}

}  // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& root) {
  return root / "settings.toml";
}

std::optional<Settings> LoadSettings(const std::filesystem::path& root) {
  // The parser keeps this path in the source region of its nodes, which is where Section::Refuse
  // finds it.
  const std::string path = SettingsPath(root);
  if (!std::filesystem::exists(path)) return std::nullopt;
  try {
    return ReadSettings(toml::parse_file(path));
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(Join(path, ", line ", std::to_string(error.source().begin.line), ": ",
                                  error.description()));
  }
}

std::unique_ptr<Store> OpenCompanyStore(const std::filesystem::path& root, const Settings& settings,
                                        IfMissing ifMissing) {
  if (!settings.Database.empty()) return OpenPostgresStore(settings.Database, ifMissing);
  return OpenSqliteStore(root / "company.db", ifMissing);
}

}  // namespace podesk
