#include <fstream>

#include "window_fixture.h"

namespace ui {
namespace {

class ControlsTest : public testing::WindowFixture {
 protected:
  GUIPool& pool() { return *manager_->pool; }
  size_t Waiting(GUIType t) { return pool().slot(static_cast<int>(t))->waiting(); }
};

TEST_F(ControlsTest, PoolsHandOutAndTakeBack) {
  size_t before = Waiting(GUIType::GUI_CONTROL);
  EXPECT_EQ(before, 2u);  // the second registration of the plain control replaced the first
  std::vector<engine::GameObject*> taken;
  for (size_t i = 0; i < before + 1; ++i) taken.push_back(pool().Get(GUIType::GUI_CONTROL));
  EXPECT_EQ(Waiting(GUIType::GUI_CONTROL), 0u);  // the last one is a new copy
  for (auto* o : taken) pool().Put(*o);
  EXPECT_EQ(Waiting(GUIType::GUI_CONTROL), before + 1);
  EXPECT_EQ(pool().Get(GUIType::GUI_SPIN), nullptr);  // no template of that kind

  // An object of a kind without a slot makes a pool of two: a copy of it first, then itself.
  engine::GameObject* odd = engine::GameObject::Create("Odd");
  odd->AddComponent<GUIControl>()->type = GUIType::GUI_SPIN;
  pool().Put(*odd);
  EXPECT_EQ(Waiting(GUIType::GUI_SPIN), 2u);
  engine::GameObject* first = pool().Get(GUIType::GUI_SPIN);
  EXPECT_NE(first, odd);
  EXPECT_EQ(first->name(), "Odd");
  EXPECT_EQ(pool().Get(GUIType::GUI_SPIN), odd);
}

TEST_F(ControlsTest, ClearReturnsTheWholeTreeGrandchildFirst) {
  engine::GameObject* root = manager_->GetFromPool(GUIType::GUI_CONTROL);
  auto* control = root->GetComponent<GUIControl>();
  CtrlInfo grand = Node("Grand", GUIType::GUI_STATIC);
  CtrlInfo info = Node("Root", GUIType::GUI_CONTROL,
                       {Node("One", GUIType::GUI_BUTTON, {grand}), Node("Two", GUIType::GUI_STATIC),
                        Node("Nothing", GUIType::GUI_SPIN, {Node("Lost", GUIType::GUI_STATIC)}),
                        Node("Outside", static_cast<GUIType>(500))});
  info.pos = {5, 6, 0};
  control->OnLoad(info, root);
  EXPECT_EQ(root->transform().childCount(), 2);  // kinds without a pool build nothing
  size_t labels = Waiting(GUIType::GUI_STATIC);
  root->transform().SetLocalScale({2, 2, 2});
  control->OnClear();
  EXPECT_EQ(root->transform().childCount(), 0);
  EXPECT_EQ(Waiting(GUIType::GUI_STATIC), labels + 2);
  // The label queue ends with the grandchild, then "Two".
  auto& q = pool().slot(static_cast<int>(GUIType::GUI_STATIC))->objList;
  EXPECT_EQ(q[q.size() - 2]->name(), "Grand");
  EXPECT_EQ(q.back()->name(), "Two");
  EXPECT_EQ(root->transform().localScale(), glm::vec3(1));
  EXPECT_EQ(root->name(), "Root");  // kept until the next load
  EXPECT_EQ(control->messageHandler, "OnClick");
}

TEST_F(ControlsTest, ClicksGoToTheBoundScriptOrAsMessages) {
  CtrlInfo toForm = Node("ToForm", GUIType::GUI_BUTTON);
  toForm.Put(KeyType::BIND, "/");
  CtrlInfo callOnly = Node("CallOnly", GUIType::GUI_BUTTON);
  callOnly.Put(KeyType::CALL, "Other");
  CtrlInfo box = Node("GUICheckBox", GUIType::GUI_BUTTON);
  box.Put(KeyType::BIND, "/");
  CtrlInfo deep = Node("Deep", GUIType::GUI_BUTTON, {Node("Deeper", GUIType::GUI_STATIC)});
  AddLayout("A", 0, GUIRecordType::RECORD_NONE, {toForm, callOnly, box, deep});
  auto w = manager_->OpenWindow("A");
  GUIForm* form = w->form();
  auto* a = form->FindControl("ToForm");
  auto* b = form->FindControl("CallOnly");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(form->FindControl("Deeper")->GetName(), "Deeper");
  EXPECT_EQ(b->messageHandler, "OnClick");  // CALL without BIND is ignored
  Calls();
  toolkit::Touches::Click(a->gameObject());
  EXPECT_EQ(Calls(), "A:OnClick ToForm");
  EXPECT_EQ(guides_.back(), "0 ToForm");

  // Without a script on the target the click is a message; the form flips a check box.
  int flips = 0;
  struct Flip : engine::Cloneable<Flip> {
    int* n = nullptr;
    Flip() { RegisterMessage("FlipState", &Flip::OnFlip); }
    void OnFlip() { ++*n; }
  };
  auto* boxControl = form->FindControl("GUICheckBox");
  boxControl->gameObject().AddComponent<Flip>()->n = &flips;
  engine::DestroyImmediate(w->GetLua());
  boxControl->onclick = {};
  toolkit::Touches::Click(boxControl->gameObject());
  toolkit::Touches::Click(a->gameObject());  // its handle still names the destroyed script
  EXPECT_EQ(flips, 1);
}

TEST_F(ControlsTest, ListItemsArePooledOldestFirst) {
  auto tmpl = engine::GameObject::CreateTemplate("Item");
  engine::GameObject* x = manager_->GetGridObj(*tmpl);
  engine::GameObject* y = manager_->GetGridObj(*tmpl);
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->GetComponent<GUIPoolObj>()->keyObj, tmpl.get());
  manager_->AddGridObj(*x);
  manager_->AddGridObj(*y);
  EXPECT_FALSE(x->activeInHierarchy());
  EXPECT_EQ(manager_->GetGridObj(*tmpl), x);
  EXPECT_EQ(manager_->GetGridObj(*tmpl), y);
  engine::GameObject* z = manager_->GetGridObj(*tmpl);
  EXPECT_NE(z, x);
  EXPECT_NE(z, y);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(ControlsTest, ALiveWindowSavesTheLayoutItWasBuiltFrom) {
  CtrlInfo button = Node("Btn", GUIType::GUI_BUTTON);
  button.Put(KeyType::BIND, "/");
  CtrlInfo hidden = Node("Hidden", GUIType::GUI_STATIC);
  hidden.Put(KeyType::SHOW, false);
  CtrlInfo top = Node("Top", GUIType::GUI_CONTROL, {button, hidden});
  LayoutFile& f = AddLayout("A", 2, GUIRecordType::RECORD_MAIN, {top});
  LuaSerial target;
  target.name = "btn";
  target.type = static_cast<int32_t>(LuaValType::SCENEOBJECT);
  target.strVal = "Top/Btn";
  f.root.script->luaParams.push_back(target);
  Store("A");
  auto w = manager_->OpenWindow("A");
  std::string path = ::testing::TempDir() + "/DB_A.bytes";
  engine::log::Capture capture;
  ASSERT_TRUE(w->form()->SaveToFile(path));
  EXPECT_TRUE(capture.Contains("[FastGUI] Save To:" + path + " OK!"));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LayoutFile back = ReadLayout(bytes);
  EXPECT_EQ(back.recordType, 1);
  EXPECT_EQ(back.root.Get(KeyType::LEVEL).valInt, 2);
  const CtrlInfo& t = back.root.childs.at(0);
  EXPECT_EQ(t.childs.at(0).Get(KeyType::BIND).valStr, "/");
  EXPECT_EQ(t.childs.at(0).Get(KeyType::CALL).valStr, "OnClick");
  EXPECT_FALSE(t.childs.at(1).Get(KeyType::SHOW).valBool);
  EXPECT_EQ(back.root.script->luaParams.at(1).strVal, "Top/Btn");
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(ControlsTest, BoundWidgetValuesReachTheScript) {
  LayoutFile& f = AddLayout("A", 0, GUIRecordType::RECORD_NONE, {Node("Title", GUIType::GUI_STATIC)});
  auto param = [](const char* name, LuaValType type, const char* path) {
    LuaSerial p;
    p.name = name;
    p.type = static_cast<int32_t>(type);
    p.strVal = path;
    return p;
  };
  f.root.script->luaParams.push_back(param("lab", LuaValType::UILABEL, "Title"));
  f.root.script->luaParams.push_back(param("spr", LuaValType::UISPRITE, "Title"));  // it has none
  f.root.script->luaParams.push_back(param("me", LuaValType::SCENEOBJECT, "/"));
  Store("A");
  auto w = manager_->OpenWindow("A");
  w->form()->FindControl("Title")->GetComponent<toolkit::Label>()->text = "hi";
  script::Table obj = w->GetLuaObject();
  lua_State* L = obj.state();
  obj.Push(L);
  lua_setglobal(L, "win");
  EXPECT_EQ(Eval("win.lab.text"), "hi");
  EXPECT_EQ(Eval("win.spr"), "nil");
  EXPECT_EQ(Eval("win.me.name"), "A");
  Run("win.lab.text = 'set'");
  EXPECT_EQ(w->form()->FindControl("Title")->GetComponent<toolkit::Label>()->text, "set");
}

}  // namespace
}  // namespace ui
