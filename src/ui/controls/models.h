// 3D models in windows: the control that shows a hero, pet or monster (or a model by name or
// resource row) under a holder inside itself, lights and orders it, plays its idle or victory
// clip, turns it by dragging and throws it away when the next one comes or it is cleared.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/renderers.h"
#include "script/ref.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/controls/buttons.h"
#include "ui/controls/texts.h"
#include "ui/gui_control.h"

namespace ui {

enum class ShowRoleLightEnum : int { Fight = 0, City = 1, RoleInfo = 2, Other = 3 };

// "x,y[,z]": the numbers of an offset text; none for "0", "-1", "" and for text that is not
// exactly `count` decimal numbers.
std::optional<std::vector<float>> ParseOffset(const std::string& text, size_t count);

class GUIModel : public engine::Cloneable<GUIModel, GUIControl> {
 public:
  GUIModel();
  void Describe(engine::Fields& f) {
    f.Name("GUIModel");
    f.Handles(boxCollider, roleObj, modelParent, widget, ani);
  }
  void Awake() override;
  void Update() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;

  void AddShowModel(int modelID, int layer, bool meshflag);
  void AddGetCardUIModel(int modelID, int layer);
  void AddShowModelUserName(const std::string& UserName, int layer, script::Function callback);
  void AddShowModelUseResourceID(int resourceID, int layer, script::Function callback);
  void AddHeroSound(int resourceID);
  void DestroyRoleObj();
  void OnAwake();
  bool IsRotate() const { return isRotate; }
  void SetIsRotate(bool v);
  void OnDrag(const glm::vec2& delta);
  void OnModelClick();
  void SetAin(const std::string& aniname);
  void SetCommonani(const std::string& name);
  void DOAnimCross(engine::Animation* a, const std::string& ani1, const std::string& ani2);
  void SetMeshRenderer();

  int playerId = 0;
  int heroid = 0;
  glm::vec3 modelScale{120, 120, 120};
  H<toolkit::BoxCollider> boxCollider;
  ShowRoleLightEnum LightType = ShowRoleLightEnum::Fight;
  glm::vec3 guimodelScalse{1, 1, 1};
  H<engine::GameObject> roleObj;
  H<engine::GameObject> modelParent;
  float selMoveSpeed = 100;
  glm::vec3 modelRotation{0, 180, 0};
  glm::vec3 modelPositionOffset{0, 0, -100};
  H<toolkit::Widget> widget;
  bool isRotate = false;
  bool is3DMode = false;
  bool isPlay = false;
  int fxOrder = 0;
  float anispeed = 1;
  float speed = 0;
  H<engine::Animation> ani;
  script::Function onLoadPrefab;
  bool IsSetMesh = false;
  std::string anistr = "stand1";
  std::string commonani;
  // The one hero voice playing now, shared by every model control.
  static inline H<engine::GameObject> heroSound;

 private:
  enum class Mode { Model, Pet, CardDraw };
  struct Row {
    std::string name, offset, uiOffset, uiScale;
  };
  // The resource row of a hero, pet or monster id (the resource row itself for pets).
  std::optional<Row> RowOf(int id, bool allowPet);
  static std::optional<Row> ResourceRow(int resourceID);
  void StartPlacing(Mode mode, Row row, int layer);
  static engine::Routine Place(H<GUIModel> self, Mode mode, Row row, int layer);
  void Arrange(Mode mode, const Row& row, int layer, const engine::GameObject& tmpl);
  void OnDragMessage(const engine::MessageArg& arg);
};

// The guild's line-up: the leader and two chosen members in three model slots.
class GuildManager {
 public:
  static GuildManager& Instance();
  // `pos`: the model slots, in order.
  void ShowModel(const std::vector<GUIModel*>& pos);
  void AddShowModel(int modelID, engine::GameObject* pos);
  void AddModel(const std::string& modelName, engine::GameObject* pos);

  std::vector<H<GUIModel>> poss;
  glm::vec3 modelScale{100, 100, 100};
};

// Character creation as a control: two pairs of choice buttons pick one of four role models, a
// dice draws a random name, and the enter button sends the create request. It sits on its
// window's form: StartEx runs when the window first opens (its buttons' clicks then come here),
// UpdateEx every frame after.
class CreatePlayerUI : public engine::Cloneable<CreatePlayerUI, GUIControl> {
 public:
  CreatePlayerUI();
  void Describe(engine::Fields& f) {
    f.Name("CreatePlayerUI");
    f.Handles(playername, playerinfo, headButton1, headButton2, nameInput, diceBtn, playnamelabel,
              playerinfolabel, headBtn1, headBtn2, nameInp, headBut1, headBut2, player);
  }
  void Update() override;
  void StartEx();
  void UpdateEx();
  // The control's own click stays callable beside the buttons' one.
  using GUIControl::OnClick;
  void OnClick(engine::GameObject* obj);
  void Creatplayer(const std::string& name);
  void RandomNameBtn();

  H<engine::GameObject> playername, playerinfo, headButton1, headButton2, nameInput, diceBtn;
  H<GUILabel> playnamelabel, playerinfolabel;
  H<GUIButton> headBtn1, headBtn2;
  H<GUIInput> nameInp;
  H<GUI_IconBtn> headBut1, headBut2;
  bool ChangeMod = false;
  H<engine::GameObject> player;
  int role = 1;

 private:
  void OnClickMessage(const engine::MessageArg& arg);
  void OnOpenMessage(const engine::MessageArg& arg);
  std::string shown_;  // the model `player` was made from
  bool started_ = false;
};

}  // namespace ui
