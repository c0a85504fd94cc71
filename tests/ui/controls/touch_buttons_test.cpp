#include "ui/controls/touch_buttons.h"

#include "controls_fixture.h"

namespace ui {
namespace {

class TouchButtonsTest : public testing::ControlFixture {};

TEST_F(TouchButtonsTest, ClickButtonDelayTintAndClipping) {
  GUIForm* form = Open({});
  engine::GameObject* obj = form->gameObject().CreateChild("Hole");
  auto* sprite = obj->AddComponent<toolkit::Sprite>();
  sprite->color = {1, 0, 0, 1};
  auto* label = obj->CreateChild("lab")->AddComponent<toolkit::Label>();
  label->color = {0, 1, 0, 1};
  obj->AddComponent<toolkit::BoxCollider>();
  auto* b = obj->AddComponent<MobUIClickButton>();
  b->sendMessageObj = &form->gameObject();
  Frame();  // start: captures the colours and binds the form's OnClick
  guides_.clear();
  toolkit::Touches::Click(*obj);
  engine_->RunFrames(6, 1.0f / 30);  // 0.2 s
  toolkit::Touches::Click(*obj);
  EXPECT_EQ(Calls(), "W:OnClick Hole");
  EXPECT_EQ(guides_.size(), 2u);
  engine_->RunFrames(10, 1.0f / 30);
  toolkit::Touches::Click(*obj);
  EXPECT_EQ(Calls(), "W:OnClick Hole");

  b->SetClickEnabled(false);
  EXPECT_EQ(sprite->color, (toolkit::Color{0, 0, 0, 1}));
  EXPECT_FALSE(b->boxCollider->enabled());
  label->color = {0, 0, 1, 1};
  b->SetClickEnabled(true);
  EXPECT_EQ(sprite->color, (toolkit::Color{1, 0, 0, 1}));
  EXPECT_EQ(label->color, (toolkit::Color{0, 1, 0, 1}));
  EXPECT_TRUE(b->boxCollider->enabled());
  b->SetBoxSize(120, 40);
  EXPECT_EQ(b->boxCollider->size, glm::vec3(120, 40, 0));

  // Scrolled out of a clipping panel: no call.
  auto* panel = form->GetComponent<toolkit::Panel>();
  panel->clipping = toolkit::Panel::Clipping::SoftClip;
  panel->clipRegion = {0, 0, 100, 100};
  obj->transform().SetLocalPosition({500, 0, 0});
  engine_->RunFrames(20, 1.0f / 30);
  toolkit::Touches::Click(*obj);
  EXPECT_EQ(Calls(), "");

  b->SetSendMessageObj(nullptr);
  EXPECT_FALSE(b->onclick.luaObject.Valid());
  auto* sel = form->gameObject().CreateChild("Sel")->AddComponent<MobUIClickButtonSelect>();
  sel->SetSendMessageObj(&form->gameObject());
  sel->SetSendMessageObj(nullptr);
  EXPECT_TRUE(sel->onclick.luaObject.Valid());
}

// A script that reloads a button's click onto a target whose script cannot be made goes on; the
// failure is logged and the click reaches the target as a message.
TEST_F(TouchButtonsTest, AClickReloadedOntoABrokenScriptIsLoggedAndSentAsAMessage) {
  GUIForm* form = Open({});
  engine::GameObject* target = form->gameObject().CreateChild("Target");
  auto* script = target->AddComponent<LuaPlusBehaviour>();
  script->luaFile = "nosuchfile";
  script->luaClass = "Gone";
  int clicks = 0;
  struct Receiver : engine::Cloneable<Receiver> {
    int* n = nullptr;
    Receiver() { RegisterMessage("OnClick", &Receiver::OnClick); }
    void OnClick() { ++*n; }
  };
  target->AddComponent<Receiver>()->n = &clicks;
  engine::GameObject* obj = form->gameObject().CreateChild("Hole");
  obj->AddComponent<toolkit::BoxCollider>();
  obj->AddComponent<MobUIClickButton>()->sendMessageObj = target;
  Frame();
  // The window's script holds the button as a bound value.
  LuaSerial button;
  button.name = "btn";
  button.type = static_cast<int32_t>(LuaValType::MOBUICLICKBUTTON);
  button.strVal = "Hole";
  button.Init(form->gameObject());
  button.SetTo(manager_->FindWindow("W")->GetLua()->LuaObject());

  engine::log::Capture log;
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.btn:ReloadClick(); reloaded = true");
  EXPECT_EQ(Eval("reloaded"), "true");
  EXPECT_EQ(log.Count("window W: script Gone of control Target failed"), 1u);
  toolkit::Touches::Click(*obj);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Calls(), "");
}

TEST_F(TouchButtonsTest, ScriptsReplaceTheTintedWidgetsAndTheDisabledColour) {
  GUIForm* form = Open({});
  engine::GameObject* obj = form->gameObject().CreateChild("Btn");
  auto* first = obj->AddComponent<toolkit::Sprite>();
  auto* second = obj->CreateChild("icon")->AddComponent<toolkit::Sprite>();
  obj->CreateChild("lab")->AddComponent<toolkit::Label>();
  first->color = second->color = {1, 1, 1, 1};
  auto* b = obj->AddComponent<MobUIClickButton>();
  Frame();  // start: both sprites and the label taken and captured
  lua().GetState().SetGlobal("btn", b);
  lua().GetState().SetGlobal("first", first);
  EXPECT_EQ(Eval("#btn.sprites .. ' ' .. #btn.labels .. ' ' .. tostring(btn.unEnableColor.g == 0)"), "2 1 true");
  Run("btn.unEnableColor = Color(1, 0, 0, 1); btn.sprites = {first}; btn.labels = {}; btn.ClickEnabled = false");
  EXPECT_EQ(first->color, (toolkit::Color{1, 0, 0, 1}));
  EXPECT_EQ(second->color, (toolkit::Color{1, 1, 1, 1}));  // no longer among the tinted
  EXPECT_EQ(Eval("#btn.sprites .. ' ' .. #btn.labels .. ' ' .. tostring(btn.unEnableColor.r == 1)"), "1 0 true");
}

TEST_F(TouchButtonsTest, HeldPressRepeats) {
  struct Probe : engine::Cloneable<Probe> {
    std::string* log = nullptr;
    Probe() {
      RegisterMessage("OnPress", &Probe::Press);
      RegisterMessage("OnPressOver", &Probe::Over);
    }
    void Press() { *log += "p"; }
    void Over() { *log += "o"; }
  };
  std::string log;
  engine::GameObject* target = engine::GameObject::Create("Spin");
  target->AddComponent<Probe>()->log = &log;
  auto* press = engine::GameObject::Create("Plus")->AddComponent<MobUIPress>();
  press->sendMessageObj = target;
  toolkit::Touches::Press(press->gameObject(), true);
  for (int i = 0; i < 15; ++i) press->FixedUpdate();
  toolkit::Touches::Press(press->gameObject(), false);
  EXPECT_EQ(log, "pppppo");
  log.clear();
  toolkit::Touches::Press(press->gameObject(), true);
  for (int i = 0; i < 10; ++i) press->FixedUpdate();
  toolkit::Touches::Press(press->gameObject(), false);
  EXPECT_EQ(log, "o");
}

}  // namespace
}  // namespace ui
