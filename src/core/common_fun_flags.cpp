// Bit flags of server records (signed 32-bit words, bit i = flag i) and id classes.
#include "core/common_fun_manager.h"
#include "engine/log.h"

namespace core {
namespace {

// Flags past bit 31 repeat the word's bits, so no caller needs more than a few dozen; a count from
// a script is capped here rather than sized into a list.
constexpr int32_t kMaxBitCount = 1024;

// The bit of `index`, taken modulo 32: a word holds 32 flags and higher indices repeat them.
int32_t Bit(int32_t index) { return static_cast<int32_t>(uint32_t(1) << (uint32_t(index) & 31u)); }

}  // namespace

// Compared as signed words: bit 31 makes the AND negative, so it never reads as set.
bool CommonFunManager::GetIntValue(int32_t IntValue, int32_t index) const { return (IntValue & Bit(index)) > 0; }
bool CommonFunManager::BinarySwitch(int32_t style, int32_t index) const { return GetIntValue(style, index); }

int32_t CommonFunManager::SetIntValue(int32_t IntValue, int32_t index) const { return IntValue | Bit(index); }
int32_t CommonFunManager::SetBinarySwitch(int32_t style, int32_t index) const { return SetIntValue(style, index); }

std::vector<int32_t> CommonFunManager::getbitnum(int32_t typenum, int32_t bitnum) const {
  if (bitnum > kMaxBitCount) {
    engine::log::Warn("getbitnum: {} flags asked for, {} given", bitnum, kMaxBitCount);
    bitnum = kMaxBitCount;
  }
  std::vector<int32_t> bits;
  for (int32_t i = 0; i < bitnum; ++i) bits.push_back(GetIntValue(typenum, i) ? 1 : 0);
  return bits;
}

std::vector<int32_t> CommonFunManager::Getbitnum(int32_t typenum, int32_t bitnum) const {
  return getbitnum(typenum, bitnum);
}

IDType CommonFunManager::GetIDType(int32_t id) const { return static_cast<IDType>(GetIDTypeEx(id)); }

// Past IDTYPE_MAX the class is returned as it is (110000 gives 11).
int32_t CommonFunManager::GetIDTypeEx(int32_t id) { return id < 10000 ? 0 : id / 10000; }

bool CommonFunManager::CheckIsPlayer(int32_t heroID) const { return heroID >= 20000 && heroID <= 20100; }

}  // namespace core
