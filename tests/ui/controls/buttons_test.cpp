#include "ui/controls/buttons.h"

#include "controls_fixture.h"
#include "core/look.h"
#include "engine/object_template.h"
#include "resources/component_types.h"

namespace ui {
namespace {

using testing::ControlFixture;

class ButtonsTest : public ControlFixture {
 protected:
  static CtrlInfo Button(const std::string& name, std::optional<int> index, std::optional<std::string> sound = {});
};

CtrlInfo ButtonsTest::Button(const std::string& name, std::optional<int> index, std::optional<std::string> sound) {
  CtrlInfo n = Node(name, GUIType::GUI_BUTTON);
  n.Put(KeyType::BIND, "/");
  n.Put(KeyType::UIATLASNAME, "common");
  n.Put(KeyType::UISPRITENAME, "btn_yellow");
  n.Put(KeyType::MOVE, glm::vec2(120.7f, 48.2f));
  n.Put(KeyType::COLOR, glm::vec4(1, 0, 0, 1));
  n.Put(KeyType::BOXSIZE, glm::vec3(120, 48, 0));
  if (index) n.Put(KeyType::INDEX, *index);
  n.Put(KeyType::UILABELBASEINDEX, 2);
  if (sound) n.Put(KeyType::SOUND, *sound);
  return n;
}

TEST_F(ButtonsTest, CaptionsSoundsAndTheWriterRoundTrip) {
  CtrlInfo missingAtlas = Button("Far", 8);
  missingAtlas.Put(KeyType::UIATLASNAME1, "x");  // a key this kind does not read
  GUIForm* form = Open({Button("Empty", 0), Button("Ok", 7, "open"), Button("Lost", 99), missingAtlas,
                        Button("Mute", 7, "noSuchSound")});
  auto* empty = Find<GUIButton>(form, "Empty");
  auto* ok = Find<GUIButton>(form, "Ok");
  ASSERT_TRUE(empty && ok);
  EXPECT_EQ(empty->label->text, "");
  EXPECT_EQ(ok->label->text, "确定");
  EXPECT_EQ(Find<GUIButton>(form, "Lost")->label->text, "NULL");
  EXPECT_EQ(empty->playsound->clip, "Sound/buttonClick");
  EXPECT_EQ(ok->playsound->clip, "Sound/open");
  EXPECT_EQ(Find<GUIButton>(form, "Mute")->playsound->clip, "") << "a sound the client lacks is no clip";
  EXPECT_EQ(ok->sprite->atlasName, "common");
  EXPECT_EQ(ok->sprite->width, 120);
  EXPECT_EQ(ok->sprite->height, 48);
  EXPECT_EQ(ok->label->styleIndex, 2);
  EXPECT_EQ(ok->label->color, (toolkit::Color{0.2f, 0.9f, 0.2f, 1}));  // the "green" style

  // A click reaches the script and plays the click sound; not while the sound is off.
  toolkit::Touches::Click(ok->gameObject());
  EXPECT_EQ(Calls(), "W:OnClick Ok");
  EXPECT_EQ(ok->playsound->plays, 1);
  soundOn_ = false;
  toolkit::Touches::Click(ok->gameObject());
  EXPECT_EQ(ok->playsound->plays, 1);

  // What the writer saves loads into another button as the same node.
  CtrlInfo saved = SaveNode(*ok);
  EXPECT_EQ(saved.Get(KeyType::SOUND).valStr, "open");
  EXPECT_EQ(saved.Get(KeyType::INDEX).valInt, 7);
  auto* again = Find<GUIButton>(form, "Far");
  core::ChangeGameFlag() = true;
  again->OnLoad(saved, &form->gameObject());
  EXPECT_EQ(again->label->text, "OK");  // the alternate look
  CtrlInfo resaved = SaveNode(*again);
  EXPECT_EQ(resaved.values, saved.values);
}

TEST_F(ButtonsTest, DisabledBeforeStartAndEnabledLater) {
  CtrlInfo node = Button("B", 7);
  GUIForm* form = nullptr;
  // The script disables the button in OnLoad, before any control has started.
  scripts_["lua/win.lua"] = testing::ControlScript() + R"(
local old = Win.OnLoad
function Win:OnLoad() self.btn.ClickEnabled = false; return old(self) end
)";
  scripts_["lua/win.lua"].erase(scripts_["lua/win.lua"].find("return Win\n"), 11);
  scripts_["lua/win.lua"] += "return Win\n";
  form = Open({node}, [](CtrlInfo& f) { Bind(f, "btn", LuaValType::GUIBUTTON, "B"); });
  auto* b = Find<GUIButton>(form, "B");
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->clickEnabled);
  EXPECT_EQ(b->sprite->color, (toolkit::Color{0, 0, 0, 1}));
  EXPECT_FALSE(b->GetComponent<toolkit::BoxCollider>()->enabled());
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.btn.ClickEnabled = true");
  EXPECT_EQ(b->sprite->color, (toolkit::Color{1, 1, 1, 1}));  // white, not the layout's red
  EXPECT_TRUE(b->GetComponent<toolkit::BoxCollider>()->enabled());
}

TEST_F(ButtonsTest, IconButtonColliderAndPressReports) {
  CtrlInfo icon = Node("Icon", GUIType::GUI_ICONBTN);
  icon.Put(KeyType::SHOW1, false);
  icon.Put(KeyType::SHOW2, true);
  CtrlInfo press = Node("Press", GUIType::GUI_PRESS);
  press.Put(KeyType::BIND, "/");
  press.Put(KeyType::CALL, "OnClick");
  GUIForm* form = Open({icon, press}, [](CtrlInfo& f) { Bind(f, "icon", LuaValType::GUIICONBTN, "Icon"); });
  auto* i = Find<GUI_IconBtn>(form, "Icon");
  ASSERT_TRUE(i);
  EXPECT_FALSE(i->buttnScale->enabled());
  EXPECT_TRUE(i->dragEnabled);
  EXPECT_TRUE(i->dragscrollview->enabled());
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.icon.BoxCollider = false;"
      "__box = w.icon.BoxCollider");
  EXPECT_EQ(Eval("__box"), "true");  // reads the click flag, not the collider
  EXPECT_FALSE(i->GetComponent<toolkit::BoxCollider>()->enabled());
  // A script runs the creation lookup again: emptied fields are found anew.
  toolkit::Sprite* face = i->sprite.Get();
  i->sprite = nullptr;
  i->buttnScale = nullptr;
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.icon:Awake()");
  EXPECT_EQ(i->sprite.Get(), face);
  EXPECT_TRUE(i->buttnScale);

  // Finger down reports the press; lifting it reports nothing; the click follows.
  auto* p = Find<GUIPress>(form, "Press");
  toolkit::Touches::Press(p->gameObject(), true);
  EXPECT_EQ(Calls(), "W:OnPress Press");
  toolkit::Touches::Press(p->gameObject(), false);
  toolkit::Touches::Click(p->gameObject());
  EXPECT_EQ(Calls(), "W:OnClick Press");
  p->message = "NoSuchFunction";
  toolkit::Touches::Press(p->gameObject(), true);
  EXPECT_EQ(Calls(), "");
}

TEST_F(ButtonsTest, CheckBoxKeepsItsCaptionForIdZeroAndFlipsByScript) {
  CtrlInfo box = Node("Box", GUIType::GUI_CHECKBOX);
  box.Put(KeyType::INDEX, 0);
  box.Put(KeyType::UIATLASNAME1, "gone");
  box.Put(KeyType::UISPRITENAME1, "tick");
  GUIForm* form = Open({box}, [](CtrlInfo& f) { Bind(f, "box", LuaValType::GUICHECKBOX, "Box"); });
  auto* c = Find<GUICheckBox>(form, "Box");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->checkSprite->atlasName, "");  // not held by the cache
  EXPECT_EQ(c->checkSprite->spriteName, "tick");
  EXPECT_FALSE(c->checkSprite->gameObject().activeSelf());
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.box:SetState(); __s = w.box.CurrState");
  EXPECT_EQ(Eval("__s"), "true");
  EXPECT_TRUE(c->checkSprite->gameObject().activeSelf());
  c->label->text = "kept";
  c->OnLoad(box, &form->gameObject());
  EXPECT_EQ(c->label->text, "kept");
  EXPECT_FALSE(c->currState);
  EXPECT_TRUE(c->checkSprite->gameObject().activeSelf());  // Clear leaves the sprite as it was
}

TEST_F(ButtonsTest, AFormWithoutAScriptFlipsTheCheckBoxThatReportsToIt) {
  auto box = [](const std::string& name) {
    CtrlInfo n = Node(name, GUIType::GUI_CHECKBOX);
    n.Put(KeyType::BIND, "/");
    return n;
  };
  GUIForm* form = Open({box("GUICheckBox"), box("Other")}, [](CtrlInfo& f) { f.script.reset(); });
  auto* flips = Find<GUICheckBox>(form, "GUICheckBox");
  auto* other = Find<GUICheckBox>(form, "Other");
  ASSERT_TRUE(flips && other);
  engine::log::Capture capture;
  toolkit::Touches::Click(flips->gameObject());
  EXPECT_TRUE(flips->CurrState());
  EXPECT_TRUE(flips->checkSprite->gameObject().activeSelf());
  toolkit::Touches::Click(flips->gameObject());
  EXPECT_FALSE(flips->CurrState());
  toolkit::Touches::Click(other->gameObject());  // only the box of that name
  EXPECT_FALSE(other->CurrState());
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ButtonsTest, RadioGroupFollowsItsMembersNames) {
  CtrlInfo group = Node("Group", GUIType::GUI_RADIOGROUP);
  group.Put(KeyType::RADIOCOUNT, 3);
  group.Put(KeyType::GRIDWIDTH, 80.0f);
  for (const char* n : {"GUIRadio_0", "GUIRadio_1", "GUIRadio_2"}) {
    CtrlInfo r = Node(n, GUIType::GUI_RADIO);
    r.Put(KeyType::BIND, "Group");
    r.Put(KeyType::CALL, "SetRadioIndex");
    group.childs.push_back(r);
  }
  GUIForm* form = Open({group});
  auto* g = Find<GUIRadioGroup>(form, "Group");
  ASSERT_TRUE(g);
  auto on = [&] {
    std::string s;
    for (auto& r : g->radioGroup) s += r->currState ? '1' : '0';
    return s;
  };
  EXPECT_EQ(on(), "100");
  EXPECT_EQ(g->grid->cellWidth, 80.0f);
  toolkit::Touches::Click(g->radioGroup[2]->gameObject());
  EXPECT_EQ(on(), "001");
  EXPECT_EQ(g->radioIndex, 2);

  struct Case {
    const char* name;
    std::string on;
    int index;
  };
  const Case cases[] = {
      {"GUIRadio_1", "010", 1}, {"GUIRadio_x", "010", 1}, {"GUIRadio_", "010", 1},
      {"GUIRadio_GUIRadio_0", "100", 0}, {"GUIRadio_7", "000", 7}, {"GUIRadio_-1", "000", -1},
  };
  for (const Case& c : cases) {
    engine::GameObject* probe = engine::GameObject::Create(c.name);
    g->SetRadioIndex(probe);
    EXPECT_EQ(on(), c.on) << c.name;
    EXPECT_EQ(g->radioIndex, c.index) << c.name;
    engine::DestroyImmediate(probe);
  }
}

TEST_F(ButtonsTest, RadioButtonGroupSelection) {
  engine::GameObject* root = engine::GameObject::Create("Group");
  std::vector<RadioButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* b = root->CreateChild("b" + std::to_string(i));
    auto* rb = b->AddComponent<RadioButton>();
    auto* anim = b->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>("select");
    clip->length = 1;
    anim->AddClip(clip);
    anim->clip = "select";
    rb->selectAnimation = anim;
    rb->selectedGo = b->CreateChild("on");
    rb->defultGo = b->CreateChild("off");
    buttons.push_back(rb);
  }
  // Made after its buttons, so it starts after they have shown themselves unselected.
  auto* group = root->CreateChild("group")->AddComponent<RadioButtonGroup>();
  for (auto* rb : buttons) group->radioButtonGroup.emplace_back(rb);
  group->selectIndex = 1;
  Frame();  // start: wires the clicks and selects 1 without counting it as a change
  auto shown = [&] {
    std::string s;
    for (auto* b : buttons) s += b->selectedGo->activeSelf() ? '1' : '0';
    return s + " " + std::to_string(group->selectIndex);
  };
  // Whether the button's clip was started since the last look.
  auto played = [&](int i) {
    engine::Animation* a = buttons[i]->selectAnimation.Get();
    bool on = a->IsPlaying("select");
    a->Stop();
    return on;
  };
  EXPECT_EQ(shown(), "010 1");
  EXPECT_FALSE(played(1));

  struct Case {
    int index;
    std::string shown;
    bool played1;
  };
  const Case cases[] = {{1, "010 1", false}, {0, "100 0", false}, {1, "010 1", true}, {3, "000 3", false},
                        {-1, "000 3", false}};
  for (const Case& c : cases) {
    group->SelectIndex(c.index);
    EXPECT_EQ(shown(), c.shown) << c.index;
    EXPECT_EQ(played(1), c.played1) << c.index;
  }
  toolkit::Touches::Click(buttons[2]->gameObject());
  EXPECT_EQ(shown(), "001 2");

  // Two list entries with one index: both are selected, only the first can animate.
  group->AddUseObj(&buttons[0]->gameObject(), 5);
  group->AddUseObj(&buttons[1]->gameObject(), 5);
  played(0), played(1);
  group->SelectRadioByList(5);
  EXPECT_EQ(shown(), "111 5");  // the button outside the list keeps its state
  EXPECT_TRUE(played(0));
  EXPECT_FALSE(played(1));
  EXPECT_EQ(group->GetRadioButtonByIndex(5), buttons[0]);
  EXPECT_EQ(group->GetRadioButtonByIndex(4), nullptr);
}

// A group template lists its buttons by path; each button names its objects and clip player. The
// group selects its template index at start, and a click on a button's object selects that one.
TEST_F(ButtonsTest, RadioButtonsAndTheirGroupComeFromATemplate) {
  resources::RegisterComponentTypes();  // the clip player
  const char* button = R"({"type": "RadioButton", "selectedGo": "on", "defultGo": "off", "selectAnimation": "/"},
      {"type": "Animation", "playAutomatically": false, "clip": "pick", "clips": ["pick:0.5:1"]}],
      "children": [{"name": "on"}, {"name": "off"}]})";
  std::string error;
  auto tmpl = engine::ReadTemplate(std::string(R"({"name": "Sorts", "components": [{"type": "RadioButtonGroup",
      "radioButtonGroup": ["a", "b", "missing"], "selectIndex": 1, "isAuto": true}],
      "children": [{"name": "a", "components": [)") + button + R"(, {"name": "b", "components": [)" + button + "]}",
                                   error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* root = engine::Instantiate(*tmpl);
  Frame();
  auto* group = root->GetComponent<RadioButtonGroup>();
  ASSERT_EQ(group->radioButtonGroup.size(), 3u);
  EXPECT_FALSE(group->radioButtonGroup[2]);  // a path to nothing keeps its slot, empty
  auto on = [&](const char* b) { return root->transform().Find(std::string(b) + "/on")->gameObject().activeSelf(); };
  auto playing = [&](const char* b) {
    return root->transform().FindChild(b)->gameObject().GetComponent<engine::Animation>()->isPlaying();
  };
  // The group on the root starts before its buttons, and a button's own start shows it unselected.
  EXPECT_EQ(group->selectIndex, 1);
  EXPECT_FALSE(on("a"));
  EXPECT_FALSE(on("b"));
  EXPECT_TRUE(root->transform().Find("b/off")->gameObject().activeSelf());
  EXPECT_FALSE(playing("b"));  // the start's selection is no change
  toolkit::Touches::Click(root->transform().FindChild("a")->gameObject());
  EXPECT_TRUE(on("a"));
  EXPECT_FALSE(on("b"));
  EXPECT_TRUE(playing("a"));
  EXPECT_EQ(group->selectIndex, 0);
}

}  // namespace
}  // namespace ui
