// A hub on a pinned device clock inside a fresh engine (its own preferences file), with the UI
// text rows the time texts name.
#pragma once

#include <gtest/gtest.h>

#include "config/rows/text_tables.h"
#include "core/calendar.h"
#include "core/common_fun_manager.h"
#include "core/device_clock.h"
#include "core/look.h"
#include "engine/engine.h"
#include "table_rows.h"

namespace core::testing {

class HubTest : public ::testing::Test {
 protected:
  static constexpr int32_t kUtc8 = 8 * 3600;

  void SetUp() override {
    ChangeGameFlag() = false;
    LoadRows<DataTables::ConfigUIText>({
        {{"id", {"1848"}}, {"text", {"万"}}, {"Changetip", {"W"}}},
        {{"id", {"2210"}}, {"text", {"天"}}, {"Changetip", {"D"}}},
        {{"id", {"2333"}}, {"text", {"已"}}, {"Changetip", {"ago "}}},
        {{"id", {"4138"}}, {"text", {"{0}分钟"}}, {"Changetip", {"{0} min"}}},
        {{"id", {"4139"}}, {"text", {"{0}小时"}}, {"Changetip", {"{0} h"}}},
        {{"id", {"4140"}}, {"text", {"{0}天"}}, {"Changetip", {"{0} d"}}},
        {{"id", {"5205"}}, {"text", {"时"}}},
        {{"id", {"5206"}}, {"text", {"分"}}},
        {{"id", {"5207"}}, {"text", {"秒"}}},
        {{"id", {"5407"}}, {"text", {"年"}}},
        {{"id", {"5408"}}, {"text", {"月"}}},
        {{"id", {"5409"}}, {"text", {"日"}}},
        {{"id", {"8009"}}, {"text", {"<{0}d>"}}},
        {{"id", {"8010"}}, {"text", {"<{0}h{1}m>"}}},
    });
  }
  void TearDown() override { ChangeGameFlag() = false; }

  CommonFunManager& hub() { return CommonFunManager::Instance(); }

  // The true instant of a UTC+8 wall-clock reading.
  static int64_t Utc8(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return MsFromCivil(y, mo, d, h, mi, s) - 8 * kMsPerHour + ms;
  }
  // Puts the device clock at that instant (the device zone stays as it is).
  void SetNow(int64_t instant) { now_ = instant; }
  void SetZone(int32_t offsetSeconds) { clock_.emplace(DeviceClock::Pinned(&now_, offsetSeconds)); }

  engine::Engine engine_;
  int64_t now_ = Utc8(2026, 12, 21, 12);  // a Monday, noon in UTC+8
  std::optional<ScopedDeviceClock> clock_{std::in_place, DeviceClock::Pinned(&now_, kUtc8)};
};

}  // namespace core::testing
