// The channel SDK as the client sees it: static methods of one SDK class called by name with text
// arguments, and answers that arrive as named messages with one text to the scene object
// "NtModule". A build installs the SDK it has; without one, the local SDK serves (it reports itself
// ready and logs the calls it cannot serve).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ChannelSdk {
 public:
  virtual ~ChannelSdk() = default;
  // One static call of the SDK class; returns nothing.
  virtual void CallStatic(const std::string& method, const std::vector<std::string>& args) = 0;

  // The installed SDK; the local one when none was installed.
  static ChannelSdk& Bound();
  static void Install(std::shared_ptr<ChannelSdk> sdk);
  static void ResetForTests();

  // Delivers an answer as the SDK does: the message `name` with `text` to the active object
  // "NtModule". False when there is no such object or nobody receives the message.
  static bool Answer(const std::string& name, const std::string& text);
};

// The SDK of builds without a channel: "applicationStartup" is answered with
// "OnNtApplicationLoaded" on the next frame, "exitDialog" with "_OnExit"; every other call is
// logged and ignored (purchases on such builds go through the order test page instead).
class LocalChannelSdk : public ChannelSdk {
 public:
  void CallStatic(const std::string& method, const std::vector<std::string>& args) override;
};

}  // namespace platform
