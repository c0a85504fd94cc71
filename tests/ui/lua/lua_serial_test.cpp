/*
 * Checks how a named, typed value is handed to a script table as a field. Init resolves the value
 * against a root object and SetTo then writes the field, so the tests call them in that order.
 * Object kinds hold a path in strVal that is looked up below the root, while plain kinds each use
 * a field of their own. The fixture builds the tree Root/B/C and publishes the target table as the
 * global obj, where Lua asserts can read it.
 */
#include "ui/lua/lua_serial.h"

#include "engine/log.h"
#include "engine/object.h"
#include "lua_fixture.h"

namespace ui {
namespace {

struct Button : engine::Cloneable<Button> {
  int clicks = 0;
};

class LuaSerialTest : public testing::LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    // The initializer of a function-local static runs on the first call only, so the class and its
    // component kind are registered once although SetUp runs before each test.
    static bool once = [] {
      script::Class<Button>("TestButton")
          .base<engine::Component>()
          .field("clicks", &Button::clicks);
      LuaSerial::RegisterComponentKind<Button>(static_cast<int32_t>(LuaValType::GUIBUTTON));
      return true;
    }();
    (void)once;
    root = engine::GameObject::Create("Root");
    engine::GameObject* b = root->CreateChild("B");
    // Only C carries a Button, and its 4 clicks let a script prove that it got this very
    // component.
    b->CreateChild("C")->AddComponent<Button>()->clicks = 4;
    object = lua().CreateTable();
    lua_State* L = lua().GetState().L();
    object.Push(L);
    lua_setglobal(L, "obj");
  }
  static LuaSerial Value(const char* name, LuaValType type) {
    LuaSerial v;
    v.name = name;
    v.type = static_cast<int32_t>(type);
    return v;
  }
  engine::GameObject* root = nullptr;
  script::Table object;
};

TEST_F(LuaSerialTest, ValueKindsArriveAsTheirScriptForms) {
  std::vector<LuaSerial> values;
  values.push_back(Value("b", LuaValType::BOOL));
  values.back().bVal = true;
  values.push_back(Value("i", LuaValType::INT));
  values.back().iVal = -7;
  values.push_back(Value("f", LuaValType::FLOAT));
  values.back().fVal = 0.5f;
  values.push_back(Value("s", LuaValType::STRING));
  values.back().strVal = "text";
  values.push_back(Value("col", LuaValType::COLOR));
  values.back().colVal = {1, 0.5f, 0.25f, 1};
  values.push_back(Value("v2", LuaValType::VECTOR2));
  values.back().vec2Val = {1, 2};
  values.push_back(Value("v3", LuaValType::VECTOR3));
  values.back().vec3Val = {1, 2, 3};
  values.push_back(Value("v4", LuaValType::VECTOR4));
  values.back().vec4Val = {1, 2, 3, 4};
  values.push_back(Value("rt", LuaValType::RECT));
  values.back().rtVal = {1, 2, 30, 40};
  values.push_back(Value("curve", LuaValType::CURVE));
  values.back().curveVal = script::AnyValue::Of(std::string("curve data"));
  values.push_back(Value("o", LuaValType::OBJECT));
  values.back().objVal = script::AnyValue::Of(engine::Handle<engine::GameObject>(root));
  // objVal is left unset here, and the field then reads as nil in the script.
  values.push_back(Value("empty", LuaValType::OBJECT));
  for (LuaSerial& v : values) {
    v.Init(*root);
    v.SetTo(object);
  }
  Run(R"(
    assert(obj.b == true and obj.i == -7 and obj.f == 0.5 and obj.s == 'text')
    assert(obj.col.g == 0.5 and obj.col.a == 1)
    assert(obj.v2.y == 2 and obj.v3.z == 3 and obj.v4.w == 4)
    assert(obj.rt.width == 30 and obj.rt.height == 40)
    assert(obj.curve == 'curve data' and obj.o.name == 'Root' and obj.empty == nil)
  )");
}

TEST_F(LuaSerialTest, ObjectKindsResolveAgainstTheRoot) {
  engine::log::Capture log;
  LuaSerial self = Value("self", LuaValType::SCENEOBJECT);
  self.strVal = "/";
  LuaSerial deep = Value("deep", LuaValType::SCENEOBJECT);
  deep.strVal = "B/C";
  LuaSerial nowhere = Value("nowhere", LuaValType::SCENEOBJECT);
  nowhere.strVal = "B/X";
  LuaSerial button = Value("button", LuaValType::GUIBUTTON);
  button.strVal = "B/C";
  LuaSerial noButton = Value("noButton", LuaValType::GUIBUTTON);
  noButton.strVal = "B";
  LuaSerial lost = Value("lost", LuaValType::GUIBUTTON);
  lost.strVal = "B/Gone";
  // "/" names the root itself, and "B/C" is a path of child names. A missing scene object gives
  // nil silently, as does a node without a Button; only the button whose path does not exist,
  // B/Gone, is logged, hence the count of 1.
  for (LuaSerial* v : {&self, &deep, &nowhere, &button, &noButton, &lost}) {
    v->Init(*root);
    v->SetTo(object);
  }
  Run(R"(
    assert(obj.self.name == 'Root' and obj.deep.name == 'C' and obj.nowhere == nil)
    assert(obj.button.clicks == 4 and obj.noButton == nil and obj.lost == nil)
  )");
  EXPECT_EQ(log.Count("luaval not find:"), 1u);
  EXPECT_TRUE(log.Contains("luaval not find:B/Gone"));
}

TEST_F(LuaSerialTest, CopyTakesTheKindsFieldOnly) {
  LuaSerial button = Value("button", LuaValType::GUIBUTTON);
  button.strVal = "B/C";
  button.Init(*root);
  LuaSerial copy;
  copy.Copy(button);
  EXPECT_EQ(copy.name, "button");
  EXPECT_EQ(copy.strVal, "");  // the path is not copied
  // No Init on the copy: it carries the component that the source had already resolved, which is
  // why the empty path does no harm.
  copy.SetTo(object);
  Run("assert(obj.button.clicks == 4)");

  LuaSerial text = Value("t", LuaValType::STRING);
  text.strVal = "s";
  // Set although the kind is STRING, to show that Copy leaves fields of other kinds behind: iVal
  // is still 0 in the copy.
  text.iVal = 9;
  copy.Copy(text);
  EXPECT_EQ(copy.strVal, "s");
  EXPECT_EQ(copy.iVal, 0);
}

}  // namespace
}  // namespace ui
