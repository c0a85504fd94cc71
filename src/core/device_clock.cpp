/*
 * Keeps one process-wide clock, made of a now function and a zone-offset function, which starts as
 * the system clock. Install replaces it, and the scoped guard copies the current clock, installs
 * its own and restores the copy when it ends.
 */
#include "core/device_clock.h"

#include <chrono>
#include <ctime>

namespace core {
namespace {

DeviceClock& Slot() {
  static DeviceClock clock = DeviceClock::System();
  return clock;
}

}  // namespace

DeviceClock DeviceClock::System() {
  return DeviceClock(
      [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
      },
      [](int64_t utcMs) -> int32_t {
        // The system's rules for that instant (daylight saving included).
        std::time_t t = static_cast<std::time_t>(utcMs / 1000);
        std::tm local{};
        // An instant the system cannot convert is treated as UTC.
        if (localtime_r(&t, &local) == nullptr) return 0;
        return static_cast<int32_t>(local.tm_gmtoff);
      });
}

DeviceClock DeviceClock::Pinned(const int64_t* nowMs, int32_t offsetSeconds) {
  // Holds the pointer, not the value, so the caller's variable must outlive the clock; changing it
  // moves the time.
  return DeviceClock([nowMs] { return *nowMs; }, [offsetSeconds](int64_t) { return offsetSeconds; });
}

const DeviceClock& DeviceClock::Current() { return Slot(); }

void DeviceClock::Install(DeviceClock clock) { Slot() = std::move(clock); }

ScopedDeviceClock::ScopedDeviceClock(DeviceClock clock) : previous_(DeviceClock::Current()) {
  DeviceClock::Install(std::move(clock));
}

// Guards must end in reverse order of creation, or an older clock returns too early.
ScopedDeviceClock::~ScopedDeviceClock() { DeviceClock::Install(std::move(previous_)); }

}  // namespace core
