/*
 * Checks that the readable text form of a window layout and its binary form carry the same
 * content, and that mistakes in the text are reported usefully. Most checks go through a full
 * circle, text to LayoutFile to bytes and back, and compare the bytes, which covers every field
 * that is written without listing them. The last test opens the packaged sample layouts in a live
 * manager and works two of them.
 */
#include "ui/layout_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <sstream>

#include "window_fixture.h"

namespace ui {
namespace {

TEST(LayoutTextTest, TextAndBinaryAgreeBothWays) {
  const char* text = R"(# a comment
style "Form \"A\""
bg true
record SUB
preload ATLAS "Common"
preload 9 "odd kind"
node "Win" GUI_FORM
  pos 1 2.5 -3
  key LEVEL 2
  key SHOW false
  key COLOR 1 0.5 0.25 1
  key MOVE 3 4
  key 95 "beyond the table"
  script "win" "Win"
    param "n" INT -4
    param "s" STRING "a\nb"
    param "o" SCENEOBJECT "Top/Item"
  node "Top" 0
    node "Item" GUI_BUTTON
    end
  end
end
)";
  // Names and plain numbers are both accepted for kinds: "SUB" becomes 2, GUI_BUTTON becomes 4,
  // and key 95 or preload kind 9 is kept although it has no name.
  LayoutFile f = LayoutFromText(text);
  EXPECT_EQ(f.styleName, "Form \"A\"");
  EXPECT_EQ(f.recordType, 2);
  EXPECT_EQ(f.preloads.at(1).name, "odd kind");
  EXPECT_EQ(f.root.pos, glm::vec3(1, 2.5f, -3));
  EXPECT_EQ(f.root.Get(KeyType::COLOR).valColor, glm::vec4(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(f.root.Find(95)->valStr, "beyond the table");
  EXPECT_EQ(f.root.script->luaParams.at(1).strVal, "a\nb");
  EXPECT_EQ(f.root.childs.at(0).childs.at(0).type, 4);
  std::string bytes = WriteLayout(f);
  // Back to text and in again gives the same bytes.
  EXPECT_EQ(WriteLayout(LayoutFromText(LayoutToText(ReadLayout(bytes)))), bytes);
}

// Every float keeps its 32 bits through the text: subnormals, signed zeros, infinities and
// NaNs with their payloads and signs.
TEST(LayoutTextTest, FloatsKeepEveryBit) {
  // Taken three at a time as the x, y and z of a position, so the twelve patterns fill four nodes;
  // the count must stay a multiple of three.
  const uint32_t bits[] = {0x00000001, 0x007fffff, 0x80000001, 0x80000000, 0x7f7fffff, 0x7f800000,
                           0xff800000, 0x7fc00000, 0xffc00000, 0x7f800001, 0x7fc12345, 0xffffffff};
  LayoutFile f;
  f.root.name = "Win";
  f.root.type = 13;
  for (size_t i = 0; i < std::size(bits); i += 3) {
    CtrlInfo c;
    c.name = "c" + std::to_string(i);
    c.pos = glm::vec3(std::bit_cast<float>(bits[i]), std::bit_cast<float>(bits[i + 1]),
                      std::bit_cast<float>(bits[i + 2]));
    f.root.childs.push_back(c);
  }
  // Compared as numbers the two zeros are equal, so only the byte comparison can notice a lost
  // sign.
  f.root.size = glm::vec2(-0.0f, 0.0f);
  const std::string bytes = WriteLayout(f);
  const std::string text = LayoutToText(ReadLayout(bytes));
  EXPECT_EQ(WriteLayout(LayoutFromText(text)), bytes) << text;
  // The smallest subnormal, bits 0x00000001, is about 1.4e-45, and one digit is enough to read it
  // back exactly.
  EXPECT_NE(text.find("pos 1e-45 "), std::string::npos) << text;
  EXPECT_NE(text.find("nan:0x7fc12345"), std::string::npos) << text;
  // In turn: the bits of 1.0, which are no NaN; a missing 0x; a trailing letter; a leading plus
  // sign.
  for (const char* bad : {"nan:0x3f800000", "nan:7fc00001", "1e-46x", "+inf"}) {
    EXPECT_THROW(LayoutFromText(std::string("node \"A\" 13\n  pos ") + bad + " 0 0\nend\n"), LayoutError) << bad;
  }
}

TEST(LayoutTextTest, MistakesNameTheirLine) {
  // The message is matched as a part of the error text, so wording around it may change. Key 25 in
  // the second row is LEVEL.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"node \"A\" GUI_FORM\n  key LEVEL x\nend\n", "line 2: not a whole number"},
      {"node \"A\" GUI_FORM\n  key LEVEL 1\n  key LEVEL 2\nend\n", "line 3: node A has key 25 twice"},
      {"node \"A\" GUI_FORM\n", "has no end"},
      {"style \"open\n", "line 1: unclosed string"},
      {"bg maybe\nnode \"A\" 13\nend\n", "line 1: not true or false"},
      {"style \"\"\n", "no root node"},
      {"node \"A\" 13\n  param \"p\" INT 1\nend\n", "line 2: param before script"},
  };
  for (const Case& c : cases) {
    try {
      LayoutFromText(c.text);
      // Reached only if the faulty text was accepted; the failure is noted and the remaining rows
      // still run.
      ADD_FAILURE() << c.text;
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The layouts the sample package ships, as packed by the build, open through the real files.
class SampleLayoutsTest : public testing::WindowFixture {};

TEST_F(SampleLayoutsTest, MainRoadWindowsOpenFromThePackage) {
  testing::FakeAssets::Install();  // the package's own files
  // The fight window's form is a fight presentation template: the road opens it.
  std::vector<std::string> names = {"LoginbgUI", "LoadingUI", "MessageBoxUI", "WaitingUI", "MainBtnUI"};
  for (const std::string& n : names) {
    manager_->OpenWindow(n);
    EXPECT_TRUE(manager_->IsWindowOpen(n)) << n;
  }
  auto loading = manager_->FindWindow("LoadingUI");
  // Calls the script's own method with the script object as first argument, then reads the field
  // it set.
  LuaPlusDelegate(std::string("SetProgress"), loading->GetLuaObject()).Call(0.5);
  EXPECT_EQ(loading->GetLuaObject().Get<double>("progress"), 0.5);
  EXPECT_EQ(Depth("LoadingUI"), 500);
  EXPECT_EQ(manager_->bgUIList.size(), 1u);  // the login backdrop carries the background
  EXPECT_EQ(Records(), "MainBtnUI:1");
  auto box = manager_->FindWindow("MessageBoxUI");
  auto* mb = box->formObj->AddComponent<MessageBoxUI>();
  mb->SetInit();
  // Starts at a value the box does not give here, so the 2 checked below must have come through
  // the callback.
  int answer = -1;
  mb->Show(3, "leave?", [&](int b) { answer = b; });
  toolkit::Touches::Click(mb->transform().FindChild("confirmbtn")->gameObject());
  EXPECT_EQ(answer, 2);
}

}  // namespace
}  // namespace ui
