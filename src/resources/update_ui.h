// The update screen: answers the login server's version reply, downloads the patch files of the
// update list into the persistent data folder, offers a full re-download or stops with a version
// failure; it also is the blocking message while the device has no network at start-up and after
// a failed connection. StartLoading is the progress bar of the start-up loading screen.
//
// Patch files are written under a temporary name and renamed only when complete, so a failed or
// interrupted download never leaves a half-written file where the loaders look. List entries
// whose save path is not a file below a folder of the data folder (absolute, climbing out with
// "..", naming the client's own files, holding control bytes) are refused, and the stored version
// then stays below theirs; a file larger than maxFileBytes is refused as a failed download.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core_states.h"
#include "core/global.h"
#include "core/update_screen.h"
#include "engine/object.h"

namespace protobuf {
class PBVersionResponse;
}
namespace engine {
class BuiltinResources;
class WebRequest;
}  // namespace engine

namespace resources {

using core::UpdateInfo;
using core::UpdateType;

class UpdateUI : public engine::Cloneable<UpdateUI>, public core::UpdateScreen {
 public:
  static constexpr float kFillWidth = 538;
  static inline size_t maxFileBytes = size_t{64} << 20;

  static UpdateUI* Instance();

  // Parts of the screen (children of its object, found by name when the screen wakes).
  engine::Handle<engine::GameObject> failObj;
  engine::Handle<engine::GameObject> updateObj;
  engine::Handle<engine::GameObject> offlineLab;
  // What the screen's labels and bar show.
  std::string failTipsLab;
  std::string updateLab;
  std::string progressLab;
  std::string offlineText;
  int updateFill = 0;
  // Texts of the "FontLab_" labels, by object name.
  std::map<std::string, std::string> fontLabels;

  UpdateType updateType = UpdateType::None;
  std::map<int32_t, std::string> mFontDir;
  std::string downloadPath;
  std::vector<UpdateInfo> DownloadResList;
  std::string downloadUpdateUrl;
  std::string downUrl;
  std::string updateFailInfo;
  int32_t addCount = 0;
  std::function<void()> callback;
  static const std::vector<std::string> updateFile;
  std::shared_ptr<engine::WebRequest> DownRes;

  UpdateUI();
  void Describe(engine::Fields& f) { f.Name("UpdateUI").Handles(failObj, updateObj, offlineLab); }
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void OpenUpdate(UpdateType type, std::function<void()> callback) override;
  void VersionResponse(const protobuf::PBVersionResponse& reply);
  void OnClick(engine::GameObject* child);
  void GameStart();
  void openFail();
  // The screen's text by id; empty when the resource lacks it.
  std::string Text(int32_t id) const;

  // "Update/updateFont": header line, then id TAB text lines; CR and '"' removed.
  static std::map<int32_t, std::string> ReadFontTexts(std::string_view text);
  // The entries of an update list (header skipped, short lines ignored). Entries whose version is
  // not a number or whose save path is unsafe are left out and their versions go to
  // `refusedVersions` (nothing for a version that is not a number).
  static std::vector<UpdateInfo> ReadUpdateList(std::string_view text,
                                                std::vector<std::optional<int32_t>>* refusedVersions = nullptr);
  // A save path of a file below a folder of the data folder, the engine's bundle store and the
  // client's own files of the root excepted: relative, '/' between non-empty names, no "." or
  // "..", no name ending in the durable writer's temporary suffix, no control bytes, '\\' or ':'.
  static bool SafeSavePath(std::string_view path);

 private:
  // The buttons' clicks, handed on to the screen ("OnClick" with the button).
  void OnClickMessage(const engine::MessageArg& arg);
  void StartUpdate();
  void Show(bool on);
  engine::Routine CheckUpdate();
};

class StartLoading : public engine::Cloneable<StartLoading>, public core::LoadingProgress {
 public:
  engine::Handle<engine::GameObject> progressSpr;
  engine::Handle<engine::GameObject> tra;
  std::string progressLab;
  std::string tipsLab;
  glm::vec3 scale{1, 1, 1};
  glm::vec3 pos{0, -315, 0};

  void Describe(engine::Fields& f) { f.Name("StartLoading").Handles(progressSpr, tra); }
  void Awake() override;
  void SetProgress(float progress) override;
};

// The built-in templates of these screens ("Update/UpdateUI", "Prefabs/StartLoading",
// "Prefabs/StartLoadingchangegame") and the update screen's texts ("Update/updateFont").
void RegisterStartScreens(engine::BuiltinResources& resources);

}  // namespace resources
