/*
 * Brings the spellings of a file path down to one, so that paths can be compared as text.
 * CanonicalPath first settles the drive or directory to start from, then adds the names one by
 * one, and gives up at the first that is not plain.
 */
#include "platform/store/suite_path.h"

#include <algorithm>

namespace podesk {
namespace {

constexpr std::size_t LongestName = 64;

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsLetter(char c) { return Capital(c) >= 'A' && Capital(c) <= 'Z'; }

bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || FileNameSigns.find(c) != std::string_view::npos;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.size() <= LongestName && name.front() != '.' &&
         std::ranges::all_of(name, IsNameCharacter);
}

std::optional<std::string> CanonicalPath(std::string_view path, std::string_view currentDirectory) {
  std::string result(path.starts_with('\\') ? currentDirectory.substr(0, 2) : currentDirectory);
  // A drive replaces the current directory altogether: D:ab and D:\ab both give D:\AB.
  if (path.size() >= 2 && path[1] == ':' && IsLetter(path[0])) {
    result = path.substr(0, 2);
    path.remove_prefix(2);
  }
  while (!path.empty()) {
    std::string_view name = path.substr(0, path.find('\\'));
    // The last name may have no backslash after it, hence the limit.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    if (name.empty()) continue;
    if (!IsPlainFileName(name)) return std::nullopt;
    if (name.ends_with('.')) name.remove_suffix(1);
    result.append("\\").append(name);
  }
  std::ranges::transform(result, result.begin(), Capital);
  return result;
}

}  // namespace podesk
