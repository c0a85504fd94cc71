/*
 * Turns the stored chat lines into the short texts of the main screen's strip and connects the
 * chat store to windows, atlases, the network and scripts. When the store asks for a redraw, the
 * service finds the strip's component in its open window, and that component rereads the whole
 * line list from the player data and rewrites its labels. No text is kept between redraws, so a
 * refresh can be repeated at will. The installer must run before the store can reach these
 * services or scripts can see the chat classes.
 */
#include "world/mini_chat_mgr.h"

#include <memory>

#include "data/chat_port.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/object_template.h"
#include "engine/log.h"
#include "net/senders/message_send.h"
#include "resources/game_asset_services.h"
#include "resources/texture_factory.h"
#include "script/class.h"
#include "ui/gui_manager.h"
#include "ui/lua/lua_plus_manager.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

using data::ChatManager;

// The body of one strip line after "[" NAME "]"; `newer` is the next newer line, if any.
std::string StripText(const data::ChatInfo& line, const data::ChatInfo* newer, const std::string& system) {
  // The tests run from the most specific markup to plain text and the first match wins, so their
  // order decides how a line with several marks reads. The check for repeats comes last: emoji and
  // link lines return before it and are shown every time.
  const std::string& text = line.message;
  // A line without a sender name counts as the system's, both in its head and in the rebate test
  // below.
  const std::string& name = line.name.empty() ? system : line.name;
  const std::string head = "[" + name + "]";
  if (data::CheckEmoji(text) != 0) return head + data::GetEmojiname(text);
  if (auto tail = data::GetLinkmessage(text)) return head + *tail;
  if (text.find("{%pack") != std::string::npos)
    if (auto shown = data::GetRedpacket(text)) return head + *shown;
  // The head is built anew with the system name here, so a line carrying this mark hides its
  // sender's name.
  if (text.find("</s>") != std::string::npos) return "[" + system + "]" + data::WithoutMarks(text, "</s>");
  // The mark is removed only from system lines; a player who types it sees it stay in the text.
  if (text.find("{rabate}") != std::string::npos && name == system)
    return head + data::WithoutMarks(text, "{rabate}");
  // A run of identical lines from one sender shows once, on its newest line.
  if (newer && newer->message == text && newer->pid == line.pid) return {};
  return head + text;
}

// The store's services: the strip of the open "MiniChatUI", the atlases through the game
// manager's asset services, the lines through the senders.
class ChatServices final : public data::ChatPort {
 public:
  // Each step may come up empty (no GUI manager, window closed, form gone), and then nothing is
  // redrawn. The search includes inactive objects, so a hidden strip is brought up to date too.
  void RefreshStrip() override {
    ui::GUIManager* gui = ui::GUIManager::Instance();
    const auto window = gui ? gui->FindWindow("MiniChatUI") : nullptr;
    engine::GameObject* form = window ? window->formObj.Get() : nullptr;
    if (auto* strip = form ? form->GetComponentInChildren<MiniChatMgr>(true) : nullptr) strip->RefreshInfo();
  }
  void LoadAtlases(const std::string& bubbleAtlas) override {
    resources::GameAssetServices::GetbubbleAtlas(bubbleAtlas);
    resources::GameAssetServices::GetEmojiAtlas();
  }
  void SendChat(int32_t chan, const std::string& info, int32_t target,
                const std::optional<std::string>& sound) override {
    net::MessageSend::Instance().SendChat(chan, info, target, sound);
  }
};

// ChatManager.SetAtlas: the bubble atlas for an empty name, else the cached atlas of that name.
void SetAtlas(ChatManager& chat, toolkit::Sprite* sprite, const std::string& name) {
  if (sprite == nullptr) return;
  // The atlas and its name are set together from the same choice, so the sprite's recorded name
  // matches the atlas it draws with.
  sprite->atlasName = name.empty() ? chat.atlasName : name;
  sprite->SetAtlas(name.empty() ? chat.bubbleAtlas : resources::TextureFactory::Instance().GetUIAtlas(name));
}

void RegisterChatScript() {
  {
    script::Enum channels("ChannelType");
    const char* names[] = {"CHAN_WORLD", "CHAN_SERVER", "CHAN_PRIVATE", "CHAN_GUILD",
                           "CHAN_SQUAD", "CHAN_SYSTEM", "CHAN_MAX"};
    // The loop includes kChannelCount itself, which gives CHAN_MAX its value after the real
    // channels. The names array therefore needs kChannelCount + 1 entries in value order: a new
    // channel needs both its name here and the new count.
    for (int64_t i = 0; i <= ChatManager::kChannelCount; ++i) channels.value(names[i], i);
  }
  using Sound = std::optional<std::string>;
  // Scripts reach Checklink under two names, the second being getlinkinfo; both run the same
  // method.
  script::Class<ChatManager>("ChatManager", false)
      .field("bubbleAtlas", &ChatManager::bubbleAtlas)
      .method("SendChat", [](ChatManager& c, int32_t chan, const std::string& info, int32_t target,
                             Sound sound) { c.SendChat(chan, info, target, sound); })
      .method("SendLinlinkChat", [](ChatManager& c, int32_t chan, const std::string& info, int32_t target,
                                    Sound sound) { c.SendLinlinkChat(chan, info, target, sound); })
      .method("BeginRecordSound", &ChatManager::BeginRecordSound)
      .method("EndRecordSound", &ChatManager::EndRecordSound)
      .method("SendSound", &ChatManager::SendSound)
      .method("GetAtlas", &ChatManager::GetAtlas)
      .method("SetAtlas", [](ChatManager& c, toolkit::Sprite* sprite, const std::string& name) {
        SetAtlas(c, sprite, name);
      })
      .method("CheckEmoji", &ChatManager::CheckEmoji)
      .method("Checklink", &ChatManager::Checklink)
      .method("getlinkinfo", &ChatManager::Checklink)
      .method("CheckRedpacket", &ChatManager::CheckRedpacket);
  script::Class<MiniChatMgr>("MiniChatMgr", false)
      .base<engine::Component>()
      .method("RefreshInfo", &MiniChatMgr::RefreshInfo)
      .method("OnEnabel", &MiniChatMgr::OnEnabel)
      .method("GetEmojiname", [](MiniChatMgr&, const std::string& t) { return MiniChatMgr::GetEmojiname(t); })
      .method("GetLinkmessage", [](MiniChatMgr&, const std::string& t) { return MiniChatMgr::GetLinkmessage(t); })
      .method("GetRedpacket", [](MiniChatMgr&, const std::string& t) { return MiniChatMgr::GetRedpacket(t); })
      .method("CheckRedpacket", [](MiniChatMgr&, const std::string& t) { MiniChatMgr::CheckRedpacket(t); });
}

}  // namespace

MiniChatMgr::MiniChatMgr() { RegisterMessage("OnClick", &MiniChatMgr::OnClick); }

// The labels keep the order of their paths, and RefreshInfo fills them by index, so the template
// must list them from the top line to the bottom one.
void MiniChatMgr::Awake() {
  ResolvePaths(gameObject(), labelPaths, labels);
  ResolvePath(gameObject(), tablePath, ChatTable);
}

void MiniChatMgr::RefreshInfo() {
  // Clearing comes before the player data is checked, so without a game or chat manager the strip
  // goes blank and does not keep old lines.
  for (const auto& label : labels)
    if (toolkit::Label* l = label.Get()) l->SetText("");
  const auto game = Database::game;
  if (!game || !game->chatManager) return;
  const std::vector<std::string> texts = StripTexts(game->chatManager->minichatList);
  // A template with fewer labels keeps the newest lines in the ones it has.
  const size_t shown = std::min(labels.size(), kLines);
  if (shown < kLines && !warned_) {
    warned_ = true;
    engine::log::Warn("MiniChatMgr: {} labels for the strip's {} lines", labels.size(), kLines);
  }
  // The texts are aligned to the end of the labels. With 4 labels and 2 texts, text 0 goes to
  // label 2 and text 1 to label 3; with 6 texts, texts 0 and 1 are passed over and text 2 starts
  // at label 0. Labels past the fourth stay empty.
  for (size_t k = 0; k < texts.size(); ++k) {
    if (shown + k >= texts.size()) {
      if (toolkit::Label* l = labels[shown + k - texts.size()].Get()) l->SetText(texts[k]);
    }
    if (toolkit::Table* table = ChatTable.Get()) table->Reposition();
  }
}

void MiniChatMgr::OnClick() {
  // The main screen's own step here (hiding the city's handlers) does nothing.
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->OpenWindow("ChatUI", false, false);
  data::Windows().HideWindow("MiniChatUI");
}

void MiniChatMgr::CheckRedpacket(const std::string& text) {
  const auto game = Database::game;
  if (!game) return;
  // Text that does not parse as a red packet leaves the player data untouched.
  if (auto packet = data::ReadRedPacket(text)) data::StoreRedPacket(*game, *packet);
}

// There is one entry per held line, empty for a missing line or a collapsed repeat, so indexes
// match those of the queue. For the lines A, A, B from one sender the result is an empty text, A
// and B.
std::vector<std::string> StripTexts(const data::ChatQueue& lines) {
  const std::string system = data::SystemName();
  std::vector<std::string> texts;
  for (size_t k = 0; k < lines.size(); ++k) {
    // The queue runs from oldest to newest, so the newer neighbour is at k + 1 and the last line
    // has none.
    const data::ChatInfo* newer = k + 1 < lines.size() ? lines[k + 1].get() : nullptr;
    texts.push_back(lines[k] ? StripText(*lines[k], newer, system) : std::string());
  }
  return texts;
}

void InstallChat() {
  data::ChatPort::Install(std::make_shared<ChatServices>());
  // Two guards work here: the outer one adds the extension once however often InstallChat is
  // called, and the inner one registers the classes once however often the extension runs.
  static const bool added = [] {
    ui::LuaPlusManager::AddExtension([](ui::LuaPlusManager&) {
      static const bool registered = (RegisterChatScript(), true);
      (void)registered;
    });
    return true;
  }();
  (void)added;
  engine::ComponentTypes::Instance().Register<MiniChatMgr>();
  engine::ComponentTypes::Instance().Register<ChatUIManager>();
}

}  // namespace world
