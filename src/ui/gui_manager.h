// The single window manager: builds windows by name from their layout files, keeps them in an
// ordinary and a cached registry, layers them by level, closes them by hiding or unloading, hides
// and re-shows all, and owns what windows share: the control pool, the list-item pool, the
// floating notes, the rolling notice, the shared background, the screen-edge anchors and the
// virtual screen size. Also the back stack, notes and awards, and the message-box front doors.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/award_ids.h"
#include "config/cells.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"
#include "ui/gui_window.h"

namespace ui {

class FloatingManager;
class RollingInfo;

struct GuiRecord {
  std::string uiName;
  GUIRecordType recordType = GUIRecordType::RECORD_NONE;
  bool operator==(const GuiRecord&) const = default;
};

// The award lines' (item id, count) pairs, the same records the tables' reward lists hold.
using IntIntTerm = DataTables::IntIntTerm;

class GUIManager : public engine::Described<GUIManager> {
 public:
  using WindowPtr = std::shared_ptr<GUIWindow>;
  // The manager, or nullptr before its component exists.
  static GUIManager* Instance() { return instance_.Get(); }
  // Creates the "GUIManager" object with the manager (start-up).
  static GUIManager* Create();
  void Describe(engine::Fields& f) { f.Name("GUIManager"); }
  void Awake() override;

  // The 48 cached window names, in their fill order.
  static const std::vector<std::string>& CachedNames();

  WindowPtr OpenWindow(const std::string& name, bool top = true, bool cache = false);
  bool CloseWindow(const WindowPtr& wnd, bool unload);
  bool CloseWindow(const std::string& name, bool unload);
  bool CloseWindow(bool unload);
  engine::Routine StartCloseWindow(WindowPtr wnd, bool unload);
  WindowPtr FindWindow(const std::string& name) const;
  bool IsWindowOpen(const std::string& name) const;
  bool IsWindowOpening(const std::string& name) const;
  void CloseAllUI();
  void CloseAllUI(const std::string& spare);
  void SetAllUIState(bool state);
  engine::Routine InitUI(std::string name);
  void SetTopWindow(const WindowPtr& wnd) { topWnd = wnd; }
  bool SetTopWindow(const std::string& name);
  engine::GameObject* GetCurrentForm() const;
  engine::GameObject* GetUIManagerChild(const std::string& path);
  engine::GameObject* GetFromPool(GUIType type) { return pool.Get() ? pool->Get(type) : nullptr; }
  engine::GameObject* GetFromPool(int type) { return pool.Get() ? pool->Get(type) : nullptr; }
  void PutToPool(GUIType type, engine::GameObject& obj);
  engine::GameObject* BgObj();
  const WindowPtr& TopWindow() const { return topWnd; }
  std::vector<WindowPtr>& DepthWins(GUILevel level);

  // Back stack.
  void AddRecord(const std::string& name);
  void DeleteRecord(const std::string& name);
  void DeleteSingleRecord(const std::string& name);
  // Drops the newest record of that window, wherever it stands; nothing when there is none.
  void DropNewestRecord(const std::string& name);
  void RecordClear() { openQueue.clear(); }
  void OpenRecord(const std::string& self);

  // Notes, awards and boxes.
  void ShowNote(const std::string& text);
  void ShowNote(int tipsID);
  void ShowAward(const std::vector<IntIntTerm>& awards, bool popup, bool message,
                 const std::function<void()>& callback);
  void ShowCost(const std::vector<IntIntTerm>& awards, bool popup, bool message,
                const std::function<void()>& callback);
  // Rewrites the entries' keys to their shown ids in the entries themselves, then shows them. The list
  // holds entries or pointers to them (null ones are skipped).
  template <class Entry>
  void ShowAwardUseIntIntEntry(std::vector<Entry>& awards);
  void AddRollingText(std::string text);
  bool WaitBox(const std::string&) { return false; }
  // The message box's show forms, forwarded unchanged to the one box (nothing before it exists).
  void MessageBox(int style, const std::string& content, const std::string& title);
  void MessageBox(int style, const std::string& content, const std::string& title,
                  std::function<void(int)> callback);
  void MessageBox(int style, const std::string& content, std::function<void(int)> callback);
  void MessageBox(int style, const std::string& content, const script::Function& fn);
  void MessageBox(int style, const std::string& content, const std::string& title,
                  const script::Function& fn);

  // List-item pool.
  engine::GameObject* GetGridObj(const engine::GameObject& tmpl);
  void AddGridObj(engine::GameObject& item);

  // The virtual screen for a screen of w × h pixels.
  struct Screen {
    float scale, width, height;
  };
  static Screen VirtualScreen(int w, int h);

  engine::Handle<GUIPool> pool;
  std::map<const engine::GameObject*, std::deque<engine::Handle<engine::GameObject>>> gridPool;
  std::unordered_map<std::string, std::shared_ptr<const std::string>> uiData;
  engine::Handle<engine::GameObject> gridPoolObj;
  engine::Handle<engine::Camera> guiCamera;
  float guiScale = 1, guiWidth = 1280, guiHeight = 720;
  WindowPtr topWnd;
  engine::Handle<FloatingManager> floatingManager;
  engine::Handle<RollingInfo> rollingInfo;
  engine::Handle<toolkit::Anchor> topAnchor, bottomAnchor;
  std::map<std::string, WindowPtr> saveList;
  std::vector<GuiRecord> openQueue;
  std::map<std::string, WindowPtr> cachedWnds;
  std::array<std::vector<WindowPtr>, static_cast<int>(GUILevel::SIZE)> depthWins;
  std::vector<WindowPtr> bgUIList;
  engine::Handle<engine::GameObject> bgObj;
  std::set<std::string> catchUIList;
  // Layout files found missing, so that each is reported once.
  std::set<std::string> missingLayouts;
  std::set<std::string> noRecordUIList{"PlayerPowerUI"};
  std::vector<std::pair<std::string, int>> catchPre{{"roleBookPrefab", 88},
                                                    {"RankingListUI_RankInfoPrefab", 50},
                                                    {"BoonBtnPrefab", 20},
                                                    {"shopUIprefab", 20},
                                                    {"shopUIDiamondprefab", 20}};
  WindowPtr nowOpenUI;

  // A failed load leaves the registries (the window was never made).
  void OnLoadFailed(const WindowPtr& wnd);

 private:
  void Initialize();
  void ReuseWindow(const WindowPtr& wnd, bool show);
  void AwardLines(int textId, const std::vector<IntIntTerm>& awards, bool message,
                  const std::function<void()>& callback);
  void MainScreenFallback();
  static engine::Handle<GUIManager> instance_;
};

template <class Entry>
void GUIManager::ShowAwardUseIntIntEntry(std::vector<Entry>& awards) {
  std::vector<IntIntTerm> terms;
  for (Entry& item : awards) {
    auto* e = [&] {
      if constexpr (requires { *item; })
        return item ? &*item : nullptr;
      else
        return &item;
    }();
    if (!e) continue;
    config::ToShownAwardId(*e);
    terms.push_back({static_cast<int32_t>(e->key()), static_cast<int32_t>(e->value())});
  }
  ShowAward(terms, false, true, nullptr);
}

}  // namespace ui
