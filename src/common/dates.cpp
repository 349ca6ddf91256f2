#include "common/dates.h"

#include <algorithm>

#include "common/numbers.h"
#include "platform/runtime/text.h"

namespace podesk {

namespace chrono = std::chrono;

std::optional<Date> Date::FromText(std::string_view text) {
  if (text.size() != 6 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const auto part = [&](int offset) { return NearestInteger(NumberValue(text.substr(offset, 2))); };
  const auto day = chrono::year(2000 + part(4)) / part(0) / part(2);
  return day.ok() ? std::optional(Date(day)) : std::nullopt;
}

std::optional<Date> Date::FromDisplayText(std::string_view text) {
  if (text.size() != 8 || (text[2] != '/' && text[2] != '-') || text[5] != text[2]) {
    return std::nullopt;
  }
  return FromText(Join(text.substr(0, 2), text.substr(3, 2), text.substr(6, 2)));
}

std::string Date::Text() const {
  return ZeroPadNumber(unsigned{Calendar().month()}, 2) + ZeroPadNumber(Day(), 2) +
         ZeroPadNumber(int{Calendar().year()}, 2);
}

int Date::Day() const { return static_cast<int>(unsigned{Calendar().day()}); }

int Date::DaysInMonth() const {
  return Date(Calendar().year() / Calendar().month() / chrono::last).Day();
}

Date Date::PlusDays(int days) const { return Date(day_ + chrono::days(days)); }

Date Date::OnDay(int day) const { return PlusDays(std::clamp(day, 1, DaysInMonth()) - Day()); }

bool IsNoDate(std::string_view stored) { return IsZeroOrBlank(stored); }

std::string DateDisplayText(std::string_view stored) {
  if (IsBlank(stored)) return Blanks(8);
  return FitText(stored, 6).insert(4, "/").insert(2, "/");
}

std::string DateSortText(std::string_view stored) {
  std::string text = FitText(stored, 6);
  std::ranges::rotate(text, text.begin() + 4);
  return text;
}

}  // namespace podesk
