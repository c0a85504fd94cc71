// Small shared pieces of the core: the channel names, developer logging, the local-time text, the
// list-to-map fill, message (de)serialisation and a few plain records.
#pragma once

#include <google/protobuf/message.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "engine/log.h"
#include "net/messages/message_codec.h"

namespace core {

class Global {
 public:
  // Indexed by PlatformType.
  static const std::array<std::string, 6> platformName;
  // The row of `platformType`, nothing outside 0 to 5.
  static std::optional<std::string> PlatformName(int32_t platformType);

  // Developer lines: written only where debug lines are on.
  static void DebugLog(std::string_view message);
  static void DebugLogWarning(std::string_view message);
  static void DebugLogError(std::string_view message);

  // `date` ms after 1970-01-01 00:00 taken in the device zone with the offset of that 1970 moment,
  // written with a custom pattern. Throws std::out_of_range past the year 9999.
  static std::string GetTime(int64_t date, std::string_view format);

  // Stores each element under its key, in list order; a later element replaces an earlier one.
  template <class Map, class List, class GetKey>
  static void AddToDict(Map& dict, const List& list, GetKey getkey) {
    for (const auto& element : list) dict.insert_or_assign(getkey(element), element);
  }
};

// Message (de)serialisation.
class Program {
 public:
  // The wire form: values equal to their default are left out even when set.
  static std::vector<uint8_t> SetInfo(const google::protobuf::Message& instance);
  // The whole array parsed as a T; nothing when the bytes are not one.
  template <class T>
  static std::shared_ptr<T> GetInfo(std::span<const uint8_t> protocol) {
    auto msg = std::make_shared<T>();
    try {
      net::Deserialize(protocol.data(), protocol.size(), *msg);
    } catch (const net::MessageDecodeError&) {
      engine::log::Warn("Program.GetInfo: {} bytes are not a {}", protocol.size(), msg->GetTypeName());
      return nullptr;
    }
    return msg;
  }
};

// Kept by the store (Database.blobal).
using GlobalData = data::GlobalData;

// One entry of the patch list.
struct UpdateInfo {
  int32_t ver = 0;
  std::string downloadUrl;
  std::string resSaveDst;
};

// One fighter of a test team of the fight-show modes.
struct TestRoleInfo {
  TestRoleInfo() = default;
  TestRoleInfo(int32_t Pos, int32_t heroid) : id(heroid), pos(Pos) {}

  int32_t id = 0;
  int32_t pos = 0;
  int32_t rage = 0;
  int32_t atkid = 31;
  int32_t skillid = 32;
  int32_t tianid = 36;
  std::vector<int32_t> passiveList;
};

}  // namespace core
