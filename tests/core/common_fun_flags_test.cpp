// Bit flags and id classes of the hub.
#include <gtest/gtest.h>

#include <climits>

#include "core/common_fun_manager.h"

namespace core {
namespace {

// Both readers run over one table, so they must agree bit for bit. The index wraps at 32 in either
// direction: 33 reads bit 1 of the word 2, and -32 reads bit 0 of the word 1.
TEST(BitFlags, TestAndSet) {
  const CommonFunManager hub;
  struct Case {
    int32_t word, index;
    bool set;
  };
  for (const Case& c : {Case{5, 0, true}, Case{5, 2, true}, Case{5, 1, false},
                        Case{-1, 31, false},  // bit 31 makes the word negative: never "set"
                        Case{-1, 30, true}, Case{1, 32, true}, Case{2, 33, true}, Case{1, -32, true},
                        Case{INT_MIN, 31, false}}) {
    EXPECT_EQ(hub.GetIntValue(c.word, c.index), c.set) << c.word << " bit " << c.index;
    EXPECT_EQ(hub.BinarySwitch(c.word, c.index), c.set) << c.word << " bit " << c.index;
  }
  // Setting bit 31 gives INT_MIN, a word for which the readers above then report that same bit as
  // not set.
  EXPECT_EQ(hub.SetIntValue(0, 31), INT_MIN);
  // Bit 2 is already on in 4, so setting it again changes nothing. Index 32 wraps to bit 0, which
  // turns 4 into 5.
  EXPECT_EQ(hub.SetBinarySwitch(4, 2), 4);
  EXPECT_EQ(hub.SetBinarySwitch(4, 32), 5);
}

TEST(BitFlags, Unpack) {
  const CommonFunManager hub;
  // The list runs from the lowest bit up, so 5 in four bits is 1, 0, 1, 0. A zero or negative
  // count gives an empty list.
  EXPECT_EQ(hub.getbitnum(5, 4), (std::vector<int32_t>{1, 0, 1, 0}));
  EXPECT_TRUE(hub.getbitnum(5, 0).empty());
  EXPECT_TRUE(hub.getbitnum(5, -3).empty());
  const std::vector<int32_t> bits = hub.Getbitnum(5, 34);
  ASSERT_EQ(bits.size(), 34u);
  EXPECT_EQ(bits[32], 1);  // bits 32 and 33 repeat bits 0 and 1
  EXPECT_EQ(bits[33], 0);
  // A script's count does not size the list: it stops at the cap.
  EXPECT_EQ(hub.getbitnum(5, INT32_MAX).size(), 1024u);
  EXPECT_EQ(hub.Getbitnum(5, 1025).size(), 1024u);
}

TEST(IdClasses, ByTenThousands) {
  const CommonFunManager hub;
  struct Case {
    int32_t id, cls;
  };
  // The class is the id divided by 10000 with the rest dropped, so 21005 is in class 2. Negative
  // ids all land in class 0, even INT_MIN, where a plain division would give -214748.
  for (const Case& c : {Case{9999, 0}, Case{10000, 1}, Case{21005, 2}, Case{-5, 0}, Case{85000, 8},
                        Case{110000, 11}, Case{INT_MIN, 0}}) {
    EXPECT_EQ(static_cast<int32_t>(hub.GetIDType(c.id)), c.cls) << c.id;
    EXPECT_EQ(CommonFunManager::GetIDTypeEx(c.id), c.cls) << c.id;
  }
  // The player range is 20000 to 20100 with both ends included, much narrower than class 2.
  for (int32_t id : {20000, 20001, 20100}) EXPECT_TRUE(hub.CheckIsPlayer(id)) << id;
  for (int32_t id : {19999, 20101, 0}) EXPECT_FALSE(hub.CheckIsPlayer(id)) << id;
}

TEST(StaticTables, ValuesOtherPartsReadByIndex) {
  EXPECT_EQ(CommonFunManager::ActName.size(), 16u);
  EXPECT_EQ(CommonFunManager::ActName[10], "die00");
  EXPECT_EQ(CommonFunManager::ActName[15], "lvlup");
  EXPECT_EQ(CommonFunManager::AtkAnimName[0], "");
  EXPECT_EQ(CommonFunManager::CardBg3[6], "g7");
  EXPECT_EQ(CommonFunManager::ShowRoleLightPos[1].z, -59.0f);
  EXPECT_EQ(CommonFunManager::bundleStr, "&");
}

}  // namespace
}  // namespace core
