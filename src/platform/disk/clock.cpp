/*
 * Reads the system's time as local time and puts the calling thread to sleep.
 */
#include "platform/disk/clock.h"

#include <ctime>
#include <thread>

namespace podesk {

std::chrono::local_seconds SystemClock::LocalTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Five hours behind UTC the offset is -18000 seconds.
  return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

void SystemClock::Sleep(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

}  // namespace podesk
