/*
 * Implements the channel-name lookup, the developer log lines, the local-time text and message
 * serialisation as stateless helpers.
 */
#include "core/global.h"

#include "core/calendar.h"
#include "core/device_clock.h"
#include "engine/fixed_math.h"
#include "net/messages/message_codec.h"

namespace core {

using namespace engine::fixed;

const std::array<std::string, 6> Global::platformName = {"TestPF",    "Palowen", "Drusket",
                                                         "Fennigate", "orrel",   "orrelIOS"};

std::optional<std::string> Global::PlatformName(int32_t platformType) {
  if (platformType < 0 || platformType >= int32_t(platformName.size())) return std::nullopt;
  return platformName[size_t(platformType)];
}

void Global::DebugLog(std::string_view message) {
  // The message is passed as an argument, not as the format, so braces in it are printed as they
  // are.
  if (engine::log::DebugEnabled()) engine::log::Info("{}", message);
}
void Global::DebugLogWarning(std::string_view message) {
  if (engine::log::DebugEnabled()) engine::log::Warn("{}", message);
}
void Global::DebugLogError(std::string_view message) {
  if (engine::log::DebugEnabled()) engine::log::Error("{}", message);
}

std::string Global::GetTime(int64_t date, std::string_view format) {
  // The offset is taken at moment 0, not at date, so later clock changes in the zone have no
  // effect. With an offset of 3600 seconds, date 0 is written as 01:00.
  const int64_t offset1970 = int64_t(DeviceClock::Current().OffsetSeconds(0)) * kMsPerSecond;
  return FormatDateTime(CivilFromMs(WrapAdd64(offset1970, date)), format);
}

std::vector<uint8_t> Program::SetInfo(const google::protobuf::Message& instance) { return net::Serialize(instance); }

}  // namespace core
