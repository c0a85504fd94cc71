// The main screen's chat strip ("MiniChatUI"): its four labels show the latest lines, newest at
// the bottom, each as "[name]" and the line's body read from its markup. Also the chat services
// the store asks for (the strip's redraw, the atlases, sending) and the chat's script surface.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/chat_store.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "toolkit/widgets.h"

namespace world {

class MiniChatMgr : public engine::Cloneable<MiniChatMgr> {
 public:
  static constexpr size_t kLines = 4;

  MiniChatMgr();
  void Describe(engine::Fields& f) {
    f.Name("MiniChatMgr").Field("labels", labelPaths).Field("ChatTable", tablePath).Handles(labels, ChatTable);
  }
  void Awake() override;

  // Clears every label and writes the strip's lines into the last four, newest last.
  void RefreshInfo();
  void OnEnabel() { RefreshInfo(); }
  // A tap on the strip: the chat window opens and the strip hides.
  void OnClick();

  static std::string GetEmojiname(const std::string& text) { return data::GetEmojiname(text); }
  static std::optional<std::string> GetLinkmessage(const std::string& text) { return data::GetLinkmessage(text); }
  static std::optional<std::string> GetRedpacket(const std::string& text) { return data::GetRedpacket(text); }
  // Stores a broadcast's red packet in the player data.
  static void CheckRedpacket(const std::string& text);

  std::vector<engine::Handle<toolkit::Label>> labels;
  engine::Handle<toolkit::Table> ChatTable;
  // The window template's paths (below this object) of the labels and the table.
  std::vector<std::string> labelPaths;
  std::string tablePath;

 private:
  bool warned_ = false;
};

// The chat window's empty component.
class ChatUIManager : public engine::Cloneable<ChatUIManager> {
 public:
  void Describe(engine::Fields& f) { f.Name("ChatUIManager"); }
};

// The label texts of the held strip lines, oldest first.
std::vector<std::string> StripTexts(const data::ChatQueue& lines);

// The chat port of the store, the components' types and the chat's script members.
void InstallChat();

}  // namespace world
