// The device's wall clock and time zone. Every rule reads "now" and the zone offset through the
// installed clock, never through the system directly, so tests can pin both. The client runs on
// the system clock and the system's zone rules.
#pragma once

#include <cstdint>
#include <functional>

namespace core {

class DeviceClock {
 public:
  using NowFn = std::function<int64_t()>;               // ms since 1970 UTC
  using OffsetFn = std::function<int32_t(int64_t utcMs)>;  // zone offset in seconds at an instant

  DeviceClock(NowFn now, OffsetFn offset) : now_(std::move(now)), offset_(std::move(offset)) {}

  // The system clock in the system's time zone.
  static DeviceClock System();
  // A clock that reads `*nowMs` at every call, in a zone of fixed offset.
  static DeviceClock Pinned(const int64_t* nowMs, int32_t offsetSeconds);

  // The installed clock (the system clock until something else is installed).
  static const DeviceClock& Current();
  static void Install(DeviceClock clock);

  int64_t NowUtcMs() const { return now_(); }
  int32_t OffsetSeconds(int64_t utcMs) const { return offset_(utcMs); }

 private:
  NowFn now_;
  OffsetFn offset_;
};

// Installs a clock for the lifetime of the guard and puts the previous one back afterwards.
class ScopedDeviceClock {
 public:
  explicit ScopedDeviceClock(DeviceClock clock);
  ~ScopedDeviceClock();
  ScopedDeviceClock(const ScopedDeviceClock&) = delete;
  ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

 private:
  DeviceClock previous_;
};

}  // namespace core
