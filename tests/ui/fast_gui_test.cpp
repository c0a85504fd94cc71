#include "ui/fast_gui.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"

namespace ui {
namespace {

std::string Hex(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// The smallest useful file: a plain form A of kind GUI_FORM with LEVEL 1.
std::string SmallestFile() {
  std::string s = Hex({0x54, 0x86, 0x34, 0x56, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x41,
                       0x0D, 0, 0, 0});
  s += std::string(32, '\0');
  s += Hex({1, 0, 0, 0, 0x19, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  return s;
}

TEST(FastGuiTest, SmallestFileDecodesFieldByFieldAndWritesBackTheSameBytes) {
  std::string bytes = SmallestFile();
  ASSERT_EQ(bytes.size(), 69u);
  LayoutFile f = ReadLayout(bytes);
  EXPECT_EQ(f.styleName, "");
  EXPECT_FALSE(f.addBG);
  EXPECT_EQ(f.recordType, 0);
  EXPECT_TRUE(f.preloads.empty());
  EXPECT_EQ(f.root.name, "A");
  EXPECT_EQ(f.root.type, static_cast<int32_t>(GUIType::GUI_FORM));
  EXPECT_EQ(f.root.pos, glm::vec3(0));
  ASSERT_TRUE(f.root.Has(KeyType::LEVEL));
  EXPECT_EQ(f.root.Get(KeyType::LEVEL).valInt, 1);
  EXPECT_TRUE(f.root.childs.empty());
  EXPECT_FALSE(f.root.script);
  EXPECT_EQ(WriteLayout(f), bytes);
  // Trailing bytes are not read.
  EXPECT_EQ(WriteLayout(ReadLayout(bytes + "junk")), bytes);
}

TEST(FastGuiTest, StringsCarrySevenBitLengthGroups) {
  LayoutWriter w;
  w.WriteString("");
  w.WriteString(std::string(127, 'x'));
  w.WriteString(std::string(200, 'y'));
  const std::string& b = w.bytes();
  EXPECT_EQ(b[0], '\0');
  EXPECT_EQ(static_cast<unsigned char>(b[1]), 0x7F);
  EXPECT_EQ(static_cast<unsigned char>(b[129]), 0xC8);
  EXPECT_EQ(static_cast<unsigned char>(b[130]), 0x01);
  LayoutReader r(b);
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadString().size(), 127u);
  EXPECT_EQ(r.ReadString(), std::string(200, 'y'));
  EXPECT_EQ(r.left(), 0u);
}

TEST(FastGuiTest, KeysFixTheirEncodings) {
  struct Case {
    int32_t key;
    ValueEncoding encoding;
  } cases[] = {{0, ValueEncoding::Bool},    {89, ValueEncoding::Bool},  {3, ValueEncoding::Vec2},
               {71, ValueEncoding::Vec2},   {8, ValueEncoding::Vec3},   {67, ValueEncoding::Vec3},
               {60, ValueEncoding::Float},  {72, ValueEncoding::Color}, {88, ValueEncoding::Color},
               {21, ValueEncoding::String}, {84, ValueEncoding::String}, {90, ValueEncoding::String},
               {500, ValueEncoding::String}, {-1, ValueEncoding::String}, {25, ValueEncoding::Int},
               {86, ValueEncoding::Int}};
  for (const Case& c : cases) EXPECT_EQ(EncodingOf(c.key), c.encoding) << c.key;
}

TEST(FastGuiTest, EveryRecordKindSurvivesWriteThenRead) {
  LayoutFile f;
  f.styleName = "StyleForm";
  f.addBG = true;
  f.recordType = 2;
  f.preloads = {{GUIResType::ATLAS, "Common"}, {GUIResType::IMAGE, "Common"},
                {GUIResType::ATLAS, "Common"}, {GUIResType::SOUND, "click"}};
  f.root.name = "Win";
  f.root.type = 13;
  f.root.pos = {1, 2, 3};
  f.root.angle = {0, 90, 0};
  f.root.size = {4, 5};
  f.root.Put(KeyType::SHOW, true);
  f.root.Put(KeyType::MOVE, glm::vec2(1, -1));
  f.root.Put(KeyType::BOXSIZE, glm::vec3(1, 2, 3));
  f.root.Put(KeyType::GRIDWIDTH, 2.5f);
  f.root.Put(KeyType::COLOR, glm::vec4(1, 0.5f, 0.25f, 1));
  f.root.Put(KeyType::TEXT, "hello");
  f.root.Put(KeyType::LEVEL, 3);
  f.root.Put(90, Value("atlas3"));
  CtrlInfo child;
  child.name = "Child";
  child.type = 4;
  ScriptInfo s;
  s.luaFile = "child";
  s.luaClass = "Child";
  auto param = [](const char* name, LuaValType type) {
    LuaSerial p;
    p.name = name;
    p.type = static_cast<int32_t>(type);
    return p;
  };
  s.luaParams = {param("b", LuaValType::BOOL), param("i", LuaValType::INT),
                 param("f", LuaValType::FLOAT), param("s", LuaValType::STRING),
                 param("c", LuaValType::COLOR), param("x", static_cast<LuaValType>(99))};
  s.luaParams[0].bVal = true;
  s.luaParams[1].iVal = -3;
  s.luaParams[2].fVal = 0.5f;
  s.luaParams[3].strVal = "text";
  s.luaParams[4].strVal = "1,0,0,1";
  s.luaParams[4].colVal = {1, 0, 0, 1};  // only the text travels
  s.luaParams[5].strVal = "odd";
  child.script = s;
  child.childs.push_back(CtrlInfo());
  child.childs.back().name = "Leaf";
  f.root.childs.push_back(child);

  LayoutFile back = ReadLayout(WriteLayout(f));
  // Repeated (name, type) entries are written once, at their first place.
  ASSERT_EQ(back.preloads.size(), 3u);
  EXPECT_EQ(back.preloads[1], (GUILoadInfo{GUIResType::IMAGE, "Common"}));
  EXPECT_EQ(back.styleName, "StyleForm");
  EXPECT_TRUE(back.addBG);
  EXPECT_EQ(back.recordType, 2);
  EXPECT_EQ(back.root.values, f.root.values);
  EXPECT_EQ(back.root.angle, f.root.angle);
  EXPECT_EQ(back.root.size, f.root.size);
  ASSERT_EQ(back.root.childs.size(), 1u);
  const CtrlInfo& c = back.root.childs[0];
  EXPECT_EQ(c.childs.at(0).name, "Leaf");
  ASSERT_TRUE(c.script);
  const auto& p = c.script->luaParams;
  ASSERT_EQ(p.size(), 6u);
  EXPECT_TRUE(p[0].bVal);
  EXPECT_EQ(p[1].iVal, -3);
  EXPECT_EQ(p[2].fVal, 0.5f);
  EXPECT_EQ(p[3].strVal, "text");
  EXPECT_EQ(p[4].strVal, "1,0,0,1");
  EXPECT_EQ(p[4].colVal.r, 0.0f);
  EXPECT_EQ(p[5].type, 99);
  EXPECT_EQ(p[5].strVal, "odd");
}

// Cuts and corruptions of a valid file: each is refused with an error, never a crash.
TEST(FastGuiTest, BadFilesAreRefused) {
  std::string good = SmallestFile();
  auto patched = [&](size_t at, std::string with) {
    std::string s = good;
    s.replace(at, with.size(), with);
    return s;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"wrong magic", patched(0, Hex({0x55}))},
      {"short", good.substr(0, 40)},
      {"empty", ""},
      {"string past the end", patched(4, Hex({0x7F}))},
      {"huge preload count", patched(10, Hex({0xFF, 0xFF, 0xFF, 0x7F}))},
      {"huge child count", patched(64, Hex({0xFF, 0xFF, 0xFF, 0x7F}))},
      {"huge value count", patched(52, Hex({0xFF, 0xFF, 0xFF, 0x7F}))},
      {"string length without end", patched(4, Hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}))},
      {"key twice", good.substr(0, 52) + Hex({2, 0, 0, 0}) + good.substr(56, 8) +
                        good.substr(56, 8) + good.substr(64)},
  };
  for (const Case& c : cases) EXPECT_THROW(ReadLayout(c.bytes), LayoutError) << c.what;

  // Negative counts read as empty lists.
  LayoutFile f = ReadLayout(patched(10, Hex({0xFF, 0xFF, 0xFF, 0xFF})));
  EXPECT_TRUE(f.preloads.empty());
}

TEST(FastGuiTest, KeyTwiceAndDeepNestingAreRefused) {
  CtrlInfo n;
  n.Put(KeyType::LEVEL, 1);
  EXPECT_THROW(n.Put(KeyType::LEVEL, 2), LayoutError);

  LayoutFile deep;
  CtrlInfo* at = &deep.root;
  for (int i = 0; i < FastGUI::kMaxDepth; ++i) {
    at->childs.emplace_back();
    at = &at->childs.back();
  }
  EXPECT_THROW(ReadLayout(WriteLayout(deep)), LayoutError);
  deep.root.childs.front().childs.clear();
  EXPECT_NO_THROW(ReadLayout(WriteLayout(deep)));
}

TEST(FastGuiTest, ObjectParametersWriteTheirPathFromTheRoot) {
  engine::Engine e;
  engine::GameObject* root = engine::GameObject::Create("Form");
  engine::GameObject* item = root->CreateChild("Top")->CreateChild("List")->CreateChild("Item");
  LuaSerial toRoot, toItem, missing;
  toRoot.type = toItem.type = missing.type = static_cast<int32_t>(LuaValType::SCENEOBJECT);
  toRoot.strVal = "/";
  toItem.strVal = "Top/List/Item";
  toRoot.Init(*root);
  toItem.Init(*root);
  LayoutWriter w;
  WriteLuaSerial(w, toRoot, root);
  WriteLuaSerial(w, toItem, root);
  EXPECT_EQ(toRoot.strVal, "/");
  EXPECT_EQ(toItem.strVal, "Top/List/Item");
  EXPECT_EQ(PathFromRoot(root, *item), "Top/List/Item");
  EXPECT_THROW(WriteLuaSerial(w, missing, root), LayoutError);
  LayoutReader r(w.bytes());
  EXPECT_EQ(ReadLuaSerial(r).strVal, "/");
  EXPECT_EQ(ReadLuaSerial(r).strVal, "Top/List/Item");
}

TEST(FastGuiTest, AuthoringPathHelpers) {
  EXPECT_EQ(GetFileNameParent("Assets/TempAssets/GUI/Common/bg.png"), "Common/bg");
  EXPECT_EQ(GetFullName("a\\b\\c.tar.gz"), "c.tar.gz");
  EXPECT_EQ(GetFileName("a/b/c.tar.gz"), "c");
}

}  // namespace
}  // namespace ui
