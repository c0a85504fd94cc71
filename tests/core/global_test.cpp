// Shared utilities: channel names, the list-to-map fill, the local-time text, message bytes.
#include "core/global.h"

#include <gtest/gtest.h>

#include <map>

#include "core/calendar.h"
#include "core/device_clock.h"
#include "proto/Common.pb.h"
#include "tsl/ordered_map.h"

namespace core {
namespace {

// An id outside the known set gives nullopt on either side of it (6 and -1), so a caller has to
// check the result before using it as a name.
TEST(Global, PlatformNames) {
  EXPECT_EQ(Global::PlatformName(3), "Fennigate");
  EXPECT_EQ(Global::PlatformName(0), "TestPF");
  EXPECT_EQ(Global::PlatformName(5), "orrelIOS");
  EXPECT_EQ(Global::PlatformName(6), std::nullopt);
  EXPECT_EQ(Global::PlatformName(-1), std::nullopt);
}

// The lambda supplies the key. A key that is already present has its value overwritten where it
// stands, and a new key goes to the end. Starting from 9:"old", adding 3:"a", 9:"b", 3:"c" leaves
// 9:"b", then 3:"c".
TEST(Global, AddToDictKeepsTheLaterElementInTheFirstPlace) {
  struct Item {
    int key;
    const char* name;
  };
  tsl::ordered_map<int, Item> dict;
  dict.insert({9, {9, "old"}});
  Global::AddToDict(dict, std::vector<Item>{{3, "a"}, {9, "b"}, {3, "c"}}, [](const Item& i) { return i.key; });
  ASSERT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.begin()->first, 9);
  EXPECT_STREQ(dict.at(9).name, "b");
  EXPECT_STREQ(dict.at(3).name, "c");
}

TEST(Global, LocalTimeTextUsesThe1970Offset) {
  int64_t now = 0;
  // A zone that was UTC+8 in 1970 and is UTC+9 later still shows later times at +8.
  ScopedDeviceClock clock(DeviceClock([&] { return now; }, [](int64_t t) { return t == 0 ? 8 * 3600 : 9 * 3600; }));
  EXPECT_EQ(Global::GetTime(0, "yyyy-MM-dd HH:mm:ss"), "1970-01-01 08:00:00");
  // The zone function answers +9 for this instant, so an offset looked up by date would give
  // 10:02:03; 01:02:03 turning into 09:02:03 shows that the offset at time 0 was used.
  EXPECT_EQ(Global::GetTime(MsFromCivil(2026, 12, 21, 1, 2, 3), "yyyy-MM-dd HH:mm:ss"), "2026-12-21 09:02:03");
  // An instant past what the calendar can express throws instead of wrapping into a wrong year.
  EXPECT_THROW(Global::GetTime(INT64_MAX, "yyyy"), std::out_of_range);
}

TEST(Calendar, PatternLetters) {
  // The 45 is added as milliseconds, since the civil fields passed here stop at seconds; the .fff
  // case reads it back as .045.
  CivilTime t = CivilFromMs(MsFromCivil(2026, 3, 7, 15, 4, 9) + 45);
  EXPECT_EQ(t.weekday, 6);
  struct Case {
    const char* pattern;
    const char* text;
  };
  // A doubled letter pads to two digits and a single one does not; h counts to 12 where HH counts
  // to 24. Quoted text, an escaped letter and characters that are not pattern letters come through
  // as they are.
  for (const Case& c : {Case{"yyyy-MM-dd HH:mm:ss", "2026-03-07 15:04:09"}, Case{"yy/M/d h:m:s tt", "26/3/7 3:4:9 PM"},
                        Case{"ddd, dd MMM yyyy", "Sat, 07 Mar 2026"}, Case{"dddd MMMM", "Saturday March"},
                        Case{"HH:mm:ss.fff", "15:04:09.045"}, Case{"'at' HH\\h", "at 15h"}, Case{"%d", "7"},
                        Case{"MM月dd日", "03月07日"}}) {
    EXPECT_EQ(FormatDateTime(t, c.pattern), c.text) << c.pattern;
  }
  // One millisecond before the epoch must round down to the previous day; rounding toward zero
  // would land in 1970.
  EXPECT_EQ(CivilFromMs(-1).year, 1969);
  EXPECT_EQ(CivilFromMs(-1).hour, 23);
  EXPECT_EQ(CivilFromMs(MsFromCivil(2024, 2, 29)).day, 29);
}

TEST(Program, MessageBytesRoundTrip) {
  protobuf::IntIntEntry entry;
  entry.set_key(10001);
  entry.set_value(-3);
  const std::vector<uint8_t> bytes = Program::SetInfo(entry);
  EXPECT_EQ(bytes.size(), entry.ByteSizeLong());
  auto back = Program::GetInfo<protobuf::IntIntEntry>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->key(), 10001);
  EXPECT_EQ(back->value(), -3);
  EXPECT_TRUE(Program::SetInfo(protobuf::IntIntEntry()).empty());
  protobuf::IntIntEntry defaults;
  defaults.set_key(0);
  defaults.set_value(0);
  EXPECT_TRUE(Program::SetInfo(defaults).empty()) << "values set to their default stay off the wire";
  // Each of these bytes has its continuation bit set, so the first varint never ends. The failed
  // parse gives null, not a half-filled message.
  const std::vector<uint8_t> garbage = {0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Program::GetInfo<protobuf::IntIntEntry>(garbage), nullptr);
}

TEST(Records, TestFighterDefaults) {
  // The position comes first and the id second; both are plain integers, so swapping them would
  // still compile.
  const TestRoleInfo r(4, 20221);
  EXPECT_EQ(r.id, 20221);
  EXPECT_EQ(r.pos, 4);
  EXPECT_EQ(r.rage, 0);
  EXPECT_EQ(r.atkid, 31);
  EXPECT_EQ(r.skillid, 32);
  EXPECT_EQ(r.tianid, 36);
  EXPECT_TRUE(r.passiveList.empty());
}

}  // namespace
}  // namespace core
