// What the chat store asks of the layers above it: the strip window redraws its lines, the
// bubble and emoji atlases load, a line goes to the server. The client installs the real port at
// start; until then each call is skipped and the first one logged.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace data {

class ChatPort {
 public:
  virtual ~ChatPort() = default;
  // The strip of the open "MiniChatUI" redraws; nothing while it is closed.
  virtual void RefreshStrip() { Skipped("RefreshStrip"); }
  // Loads the bubble atlas into the chat manager's bubbleAtlas, and every emoji atlas.
  virtual void LoadAtlases(const std::string& /*bubbleAtlas*/) { Skipped("LoadAtlases"); }
  virtual void SendChat(int32_t /*chan*/, const std::string& /*info*/, int32_t /*target*/,
                        const std::optional<std::string>& /*sound*/) {
    Skipped("SendChat");
  }

  static ChatPort& Instance();
  // nullptr puts the skipping default back.
  static void Install(std::shared_ptr<ChatPort> port);

 protected:
  void Skipped(const char* call);

 private:
  bool logged_ = false;
};

inline ChatPort& Chat() { return ChatPort::Instance(); }

}  // namespace data
