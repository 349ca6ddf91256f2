/*
 * Puts local time, date and waiting behind one interface, with an implementation on the system
 * clock.
 */
#pragma once

#include <chrono>

namespace podesk {

// The workstation's clock. It is only ever read.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::chrono::local_seconds LocalTime() const = 0;
  virtual void Sleep(std::chrono::milliseconds time) = 0;

  std::chrono::year_month_day Today() const {
    // Rounds down to midnight, so 23:59:59 still belongs to its day.
    return std::chrono::year_month_day(floor<std::chrono::days>(LocalTime()));
  }
};

class SystemClock final : public Clock {
 public:
  std::chrono::local_seconds LocalTime() const override;
  void Sleep(std::chrono::milliseconds time) override;
};

}  // namespace podesk
