#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace podesk {

// A day of the calendar. Records hold it as MMDDYY; the years 00 to 99 are 2000 to 2099.
class Date {
 public:
  explicit Date(std::chrono::year_month_day day) : day_(day) {}

  // From MMDDYY. Nothing unless that is a day of the calendar.
  static std::optional<Date> FromText(std::string_view text);
  // From MM/DD/YY or MM-DD-YY, and nothing else.
  static std::optional<Date> FromDisplayText(std::string_view text);

  std::string Text() const;
  std::chrono::year_month_day Calendar() const { return day_; }
  int Day() const;
  int DaysInMonth() const;

  Date PlusDays(int days) const;
  // That day of this month, or the nearest one that the month has.
  Date OnDay(int day) const;
  Date LastOfMonth() const { return OnDay(DaysInMonth()); }
  Date FirstOfNextMonth() const { return LastOfMonth().PlusDays(1); }

  // In days.
  int operator-(Date earlier) const { return static_cast<int>((day_ - earlier.day_).count()); }
  auto operator<=>(const Date&) const = default;

 private:
  std::chrono::sys_days day_;
};

// These take a stored date as it is, valid or not.

// Blanks or zeros.
bool IsNoDate(std::string_view stored);
// MM/DD/YY, or eight blanks for a blank date.
std::string DateDisplayText(std::string_view stored);
// YYMMDD, in which dates compare as text.
std::string DateSortText(std::string_view stored);

}  // namespace podesk
