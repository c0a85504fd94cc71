// Template fields of effect components: object references by path (resolved below the object,
// then below its root, remapped in copies), colour lists and materials, and the renderers'
// own fields.
#include "engine/template_values.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "engine/rendering.h"

namespace engine {
namespace {

// Has one field for each kind of helper under test. Describe ties the JSON keys to the members, so
// the keys in the templates below must match the names given there.
class Refs : public Cloneable<Refs> {
 public:
  void Describe(Fields& f) {
    // The name that Create and the "type" entries in templates look up.
    f.Name("RefsForTest");
    RefField(f, "one", one);
    RefListField(f, "many", many);
    ColorListField(f, "colors", colors);
    MaterialField(f, "mat", mat);
  }
  ObjectRef one;
  std::vector<ObjectRef> many;
  // Starts with one entry so that a template without "colors" (size 1) can be told from one with
  // an empty list (size 0).
  std::vector<glm::vec4> colors{glm::vec4(9)};
  std::shared_ptr<Material> mat;
};

class TemplateValuesTest : public ::testing::Test {
 protected:
  // Types must be registered before a template names them. This runs before each test, so the same
  // types are registered repeatedly.
  void SetUp() override {
    ComponentTypes::Instance().Register<Refs>();
    RegisterRenderComponentTypes();
  }
};

TEST_F(TemplateValuesTest, ReadsFieldsAndRefusesMalformedOnes) {
  // shader is null where no material is expected. For rows with ok false, colors and shader are
  // not looked at.
  struct Row {
    const char* fields;
    bool ok;
    size_t colors;
    const char* shader;
  } rows[] = {
      {R"({"colors": ["1:0.5:0:1", "0:0:0:0"], "mat": "glow:Fx/Add"})", true, 2, "Fx/Add"},
      {R"({"mat": "plain"})", true, 1, ""},
      {R"({"colors": []})", true, 0, nullptr},
      {R"({"colors": ["1:0:0"]})", false, 0, nullptr},
      {R"({"colors": ["1:0:0:1:1"]})", false, 0, nullptr},
      {R"({"colors": ["a:0:0:1"]})", false, 0, nullptr},
      {R"({"one": 3})", false, 0, nullptr},
      {R"({"many": "x"})", false, 0, nullptr},
  };
  // A colour needs exactly four numeric parts: three, five or a letter make Create return null. In
  // "glow:Fx/Add" the shader is the part after the colon.
  for (const Row& r : rows) {
    std::string error;
    auto c = ComponentTypes::Instance().Create("RefsForTest", nlohmann::json::parse(r.fields), error);
    // Asserts rather than expects, since the cast below relies on the row having behaved as
    // stated.
    ASSERT_EQ(c != nullptr, r.ok) << r.fields << error;
    if (!c) continue;
    auto& refs = static_cast<Refs&>(*c);
    EXPECT_EQ(refs.colors.size(), r.colors) << r.fields;
    EXPECT_EQ(refs.mat != nullptr, r.shader != nullptr) << r.fields;
    if (refs.mat) { EXPECT_EQ(refs.mat->shader, r.shader); }
  }
}

TEST_F(TemplateValuesTest, ReferencesResolveBelowTheObjectThenTheRootAndFollowCopies) {
  Engine engine;
  std::string error;
  // Both the root and holder have an "a/end" below them, so the object found shows which place is
  // searched first.
  auto tree = ReadTemplate(R"({"name": "fx", "children": [
      {"name": "a", "children": [{"name": "end"}]},
      {"name": "holder", "components": [{"type": "RefsForTest", "one": "a/end",
                                         "many": ["a", "missing", "/"]}],
       "children": [{"name": "a", "children": [{"name": "end"}]}]}]})", error);
  ASSERT_TRUE(tree) << error;
  GameObject* copy = Instantiate(*tree);
  auto* refs = copy->transform().Find("holder")->gameObject().GetComponent<Refs>();
  GameObject* own = &copy->transform().Find("holder/a/end")->gameObject();
  EXPECT_EQ(refs->one.Get(*refs), own);  // below the object first
  ASSERT_EQ(refs->many.size(), 3u);
  EXPECT_EQ(refs->many[0].Get(*refs), &copy->transform().Find("holder/a")->gameObject());
  // An unresolved path keeps its place in the list as a null reference, so the entries after it do
  // not move.
  EXPECT_EQ(refs->many[1].Get(*refs), nullptr);
  // A lone slash stands for the object that carries the component.
  EXPECT_EQ(refs->many[2].Get(*refs), &refs->gameObject());
  // A resolved reference is remapped in a copy of the scene object.
  GameObject* again = Instantiate(*copy);
  auto* refs2 = again->transform().Find("holder")->gameObject().GetComponent<Refs>();
  // The reference was resolved before copying, so a plain copy would still point into the first
  // tree; it must point to the matching object in the new one.
  EXPECT_EQ(refs2->one.Get(*refs2), &again->transform().Find("holder/a/end")->gameObject());
  // The root's own "a/end" still exists and would match the path, so the null below shows that a
  // resolved reference does not fall back to a new search.
  DestroyImmediate(own);
  EXPECT_EQ(refs->one.Get(*refs), nullptr);  // gone, never looked up again

  // Here holder has no children, so "b" can be found only by the second search, below the root.
  auto rootOnly = ReadTemplate(R"({"name": "fx", "children": [{"name": "b"},
      {"name": "holder", "components": [{"type": "RefsForTest", "one": "b"}]}]})", error);
  GameObject* c2 = Instantiate(*rootOnly);
  auto* r2 = c2->transform().Find("holder")->gameObject().GetComponent<Refs>();
  EXPECT_EQ(r2->one.Get(*r2), &c2->transform().Find("b")->gameObject());
}

TEST_F(TemplateValuesTest, RenderersReadTheirMaterialOrderAndWidths) {
  Engine engine;
  std::string error;
  auto tree = ReadTemplate(R"({"name": "fx", "components": [
      {"type": "LineRenderer", "material": "beam:Fx/Add", "sortingOrder": 3, "positionCount": 2,
       "widthMultiplier": 0.5}]})", error);
  ASSERT_TRUE(tree) << error;
  GameObject* a = Instantiate(*tree);
  // A second instance of the same template makes it visible what instances share and what they
  // own.
  GameObject* b = Instantiate(*tree);
  auto* la = a->GetComponent<LineRenderer>();
  auto* lb = b->GetComponent<LineRenderer>();
  EXPECT_EQ(la->sortingOrder, 3);
  EXPECT_EQ(la->positionCount(), 2);
  EXPECT_EQ(la->widthMultiplier, 0.5f);
  ASSERT_TRUE(la->sharedMaterial);
  EXPECT_EQ(la->sharedMaterial, lb->sharedMaterial);  // the template's shared material
  EXPECT_NE(la->material(), lb->material());          // own copies on first access
  // The private copy keeps the shader of the shared material it was made from.
  EXPECT_EQ(la->material()->shader, "Fx/Add");
}

}  // namespace
}  // namespace engine
