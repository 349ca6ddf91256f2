#include "common/paths.h"

#include "platform/runtime/text.h"

namespace podesk {
namespace {

bool Holds(std::string_view name, std::string_view part) {
  return name.find(part) != std::string_view::npos;
}

}  // namespace

DataPaths::DataPaths(const Settings& settings, std::string utilityDirectory,
                     std::string workDirectory)
    : drives_(settings, {}),
      company_(settings.CompanyCode),
      utility_(std::move(utilityDirectory)),
      work_(std::move(workDirectory)),
      dictionaryOwner_(settings.DataDictionaryOwner) {}

DataPaths::DataPaths(const Runtime& runtime)
    : DataPaths(runtime.Installation(), runtime.GetUtilityDirectory(), runtime.GetWorkDirectory()) {
}

DataPaths::DataFilePath DataPaths::BuildDataFilePath(std::string_view fileName,
                                                     std::string ownerName) const {
  const std::string name = UpperCase(fileName);
  if (name.ends_with(".DDF")) ownerName = dictionaryOwner_;
  if (Holds(name, ":")) return {"", ownerName};
  if (!name.starts_with("UT") || name.ends_with(".ZDF") || name.ends_with(".DDF")) {
    return {BuildSlotDirectory(name), ownerName};
  }
  return {Holds(name, ".") ? Directory("UTW", work_) : Join(Runtime::GetDataPath(), '\\', utility_),
          ownerName};
}

std::string DataPaths::BuildSlotDirectory(std::string_view fileName) const {
  const std::string name = UpperCase(fileName);
  const std::string system = FitText(name, 2);
  if (name.ends_with(".ZDF") || name.ends_with(".DDF")) return ResourceDirectory();
  if (!Holds(name, ".") || (system == "GL" && !Holds(name, ".TMP"))) {
    return Directory(system, company_);
  }
  return Directory(system + "W", system == "UT" ? utility_ : work_);
}

std::string DataPaths::PathOf(std::string_view fileName) const {
  return Join(BuildSlotDirectory(fileName), '\\', fileName);
}

std::string DataPaths::ResourceDirectory() const { return Directory("LOW", "RESOURCE"); }

std::string DataPaths::Directory(std::string_view locationKey, std::string_view name) const {
  return Join(drives_.GetLocationDrive(locationKey), '\\', name);
}

}  // namespace podesk
