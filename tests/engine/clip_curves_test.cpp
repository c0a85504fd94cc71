// Clip curves: what a playing clip writes into described fields (wrap modes, speed, cross-fade
// weights, vector, colour, flag, whole-number and transform fields, skipped targets), and the
// clip records of templates and bundles with their errors.
#include "engine/clip_curves.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation.h"
#include "engine/asset_bundle.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object_template.h"

namespace engine {
namespace {

// A component with one field of each kind a curve may write, and one it may not.
class Tint : public Cloneable<Tint> {
 public:
  // Hands out references to the fields, and curves write through them. The names given here are
  // the ones a curve's field text must use.
  void Describe(Fields& f) {
    f.Name("Tint").Field("colour", colour).Field("value", value).Field("flag", flag).Field("count", count);
    f.Field("offset", offset).Field("label", label);
    int doubled = count * 2;  // a converted temporary, as some descriptions read enums
    // The local is gone once Describe returns, so a reference kept to it would dangle. The test of
    // skipped targets expects a curve on this field to be refused.
    f.Field("doubled", doubled);
  }
  // The tests rely on these defaults as the values an unwritten field still has.
  glm::vec4 colour{1.0f};
  float value = 1;
  bool flag = false;
  int count = 0;
  glm::vec2 offset{0.0f};
  std::string label;
};

// Builds a straight line by giving both keys the line's own slope as tangents: Line(0, 10) has
// slope 10 and reads 2.5 at 0.25. The length must not be zero, since the slope divides by it.
Curve Line(float from, float to, float length = 1) {
  const float slope = (to - from) / length;
  return Curve({{0, from, slope, slope}, {length, to, slope, slope}});
}
// A curve with a single key reads as that value at any time, so the result does not depend on when
// it is sampled.
Curve Constant(float v) { return Curve({{0, v, 0, 0}}); }

// The clip keeps its wrap mode as a plain int, hence the cast.
std::shared_ptr<CurveClip> Clip(const std::string& name, float length, WrapMode wrap,
                                    std::vector<ClipCurve> curves) {
  auto c = std::make_shared<CurveClip>(name);
  c->length = length;
  c->wrapMode = static_cast<int>(wrap);
  c->curves = std::move(curves);
  return c;
}

class ClipCurvesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration lets templates name these types. Adding a component directly, as below, gives
    // the type itself.
    ComponentTypes::Instance().Register<Tint>();
    ComponentTypes::Instance().Register<Animation>();
    obj = GameObject::Create("model");
    part = obj->CreateChild("part");
    tint = obj->AddComponent<Tint>();
    partTint = part->AddComponent<Tint>();
    anim = obj->AddComponent<Animation>();
    // Nothing may play until a test asks for it, or the first frame would already write into the
    // fields.
    anim->playAutomatically = false;
  }
  void Frames(int n, float dt) { engine.RunFrames(n, dt); }
  Engine engine;
  GameObject* obj = nullptr;
  GameObject* part = nullptr;
  Tint* tint = nullptr;
  Tint* partTint = nullptr;
  Animation* anim = nullptr;
};

TEST_F(ClipCurvesTest, WrapModesDecideTheTimeACurveIsReadAt) {
  // value runs 0 -> 10 over the clip's one second; 1.25 s in, each wrap mode reads another time.
  const struct {
    WrapMode wrap;
    float at125;
    bool playing;
  } cases[] = {
      {WrapMode::Once, 10, false},        // ended: its last value stays
      {WrapMode::Default, 10, false},
      {WrapMode::Loop, 2.5f, true},
      {WrapMode::PingPong, 7.5f, true},   // on its way back
      {WrapMode::ClampForever, 10, true},
  };
  // The cases share one player and one clip name, so each pass stops the old clip and puts a new
  // one under "run" before playing.
  for (const auto& c : cases) {
    anim->Stop();
    anim->AddClip(Clip("run", 1, c.wrap, {{"", "Tint", "value", Line(0, 10)}}));
    ASSERT_TRUE(anim->Play("run"));
    // Steps of 0.25 s add up without rounding in binary, so the end of the clip is hit exactly.
    Frames(1, 0.25f);
    EXPECT_NEAR(tint->value, 2.5f, 1e-4f) << static_cast<int>(c.wrap);
    // Now at 1.25 s: Loop reads at 1.25 - 1 = 0.25, which gives 2.5, and PingPong at 2 - 1.25 =
    // 0.75, which gives 7.5. The modes that hold read the end value 10, but only ClampForever
    // still counts as playing.
    Frames(4, 0.25f);
    EXPECT_NEAR(tint->value, c.at125, 1e-4f) << static_cast<int>(c.wrap);
    EXPECT_EQ(anim->IsPlaying("run"), c.playing) << static_cast<int>(c.wrap);
  }
  // Ping-pong keeps turning: 2.25 s is 0.25 s into the third, forward, pass.
  anim->Stop();
  anim->AddClip(Clip("run", 1, WrapMode::PingPong, {{"", "Tint", "value", Line(0, 10)}}));
  anim->Play("run");
  Frames(9, 0.25f);
  EXPECT_NEAR(tint->value, 2.5f, 1e-4f);
  // Speed scales the clip's time; a time scale of 0 holds every value.
  anim->GetState("run")->speed = 2;
  anim->Stop();
  anim->Play("run");
  Frames(1, 0.25f);
  EXPECT_NEAR(tint->value, 5, 1e-4f);
  engine.time().SetTimeScale(0);
  // The clip is still playing here, but its time does not advance, so every frame writes the same
  // 5.
  Frames(3, 0.25f);
  EXPECT_NEAR(tint->value, 5, 1e-4f);
}

TEST_F(ClipCurvesTest, CrossFadeMixesTheClipsByWeightAndFadesInFromTheRestValue) {
  // Both clips write the same field with constant values, so the result shows the weights alone.
  anim->AddClip(Clip("low", 5, WrapMode::Loop, {{"", "Tint", "value", Constant(2)}}));
  anim->AddClip(Clip("high", 5, WrapMode::Loop, {{"", "Tint", "value", Constant(6)}}));
  anim->Play("low");
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(tint->value, 2);
  anim->CrossFade("high", 1);
  Frames(2, 0.25f);  // weights 0.5 and 0.5
  // 2 * 0.5 + 6 * 0.5 = 4.
  EXPECT_NEAR(tint->value, 4, 1e-4f);
  Frames(2, 0.25f);  // the fade is done, "low" has stopped
  EXPECT_FLOAT_EQ(tint->value, 6);
  EXPECT_FALSE(anim->IsPlaying("low"));

  // A clip fading in alone blends from the value the field had before any clip wrote it.
  anim->AddClip(Clip("glow", 5, WrapMode::Loop, {{"part", "Tint", "value", Constant(5)}}));
  // Set before the fade begins, because this is the value the clip blends from.
  partTint->value = 1;
  // With "high" stopped, "glow" has no other clip to share the weight with, so the rest of it
  // falls to the field's own value.
  anim->Stop();
  anim->CrossFade("glow", 1);
  Frames(1, 0.25f);
  // A quarter of the fade has passed, which gives 0.75 + 1.25 = 2. Were the blend to start from
  // the value written last frame, the result would drift from frame to frame.
  EXPECT_NEAR(partTint->value, 1 * 0.75f + 5 * 0.25f, 1e-4f);
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(partTint->value, 5);
}

TEST_F(ClipCurvesTest, CurvesWriteVectorColourFlagNumberAndTransformFields) {
  // An empty path means the player's own object, and "part" names a child. After the dot comes the
  // one component to write, and the others must keep their values.
  anim->AddClip(Clip("all", 1, WrapMode::ClampForever,
                     {{"", "Tint", "colour.g", Constant(0.5f)},
                      {"", "Tint", "offset.y", Constant(3)},
                      {"", "Tint", "flag", Constant(0.7f)},
                      {"", "Tint", "count", Constant(2.6f)},
                      {"part", "Transform", "position.x", Constant(4)},
                      {"part", "Transform", "rotation.y", Constant(90)},
                      {"part", "Transform", "scale.z", Constant(2)}}));
  // The 7 in y must survive a curve that writes x alone.
  part->transform().SetLocalPosition({0, 7, 0});
  anim->Play("all");
  Frames(1, 0.1f);
  EXPECT_EQ(tint->colour, glm::vec4(1, 0.5f, 1, 1));  // the other channels untouched
  EXPECT_EQ(tint->offset, glm::vec2(0, 3));
  EXPECT_TRUE(tint->flag);
  // 2.6 becomes 3: whole-number fields take the rounded value, not the cut-off one.
  EXPECT_EQ(tint->count, 3);
  EXPECT_EQ(part->transform().localPosition(), glm::vec3(4, 7, 0));
  // The angle is compared with a tolerance, since it goes through a rotation and back.
  EXPECT_NEAR(part->transform().localEulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(part->transform().localScale(), glm::vec3(1, 1, 2));
  EXPECT_EQ(partTint->colour, glm::vec4(1.0f));  // another object's component of the same type
}

TEST_F(ClipCurvesTest, MissingTargetsAreSkippedAndLoggedOnceWhileTheOthersWrite) {
  log::Capture capture;
  // Eight curves that cannot be written, each for a different reason, and a last good one. Its
  // place at the end shows that the failures before it do not stop the clip.
  auto clip = Clip("bad", 1, WrapMode::Loop,
                   {{"nowhere", "Tint", "value", Constant(3)},
                    {"", "Missing", "value", Constant(3)},
                    {"", "Tint", "nothing", Constant(3)},
                    {"", "Tint", "label", Constant(3)},    // a text
                    {"", "Tint", "doubled", Constant(3)},  // a temporary of the description
                    {"", "Tint", "colour", Constant(3)},   // a vector without its component
                    {"", "Tint", "value.x", Constant(3)},  // a number with one
                    {"", "Transform", "position.w", Constant(3)},
                    {"", "Tint", "count", Constant(8)}});
  anim->AddClip(clip);
  anim->Play("bad");
  Frames(3, 0.1f);
  // Stopping and playing again may make the player look for its targets anew, and even then the
  // lines must not repeat.
  anim->Stop();
  anim->Play("bad");
  Frames(2, 0.1f);
  // A second player of the same clip does not repeat the lines.
  GameObject* other = GameObject::Create("other");
  // The second object has the same component and plays the same shared clip, so it meets the same
  // eight failures.
  other->AddComponent<Tint>();
  auto* otherAnim = other->AddComponent<Animation>();
  otherAnim->AddClip(clip);
  otherAnim->Play("bad");
  Frames(2, 0.1f);
  EXPECT_EQ(tint->count, 8);
  // Still the default 1, so neither the curve with an unknown path nor the one on "value.x"
  // reached this field.
  EXPECT_EQ(tint->value, 1);
  EXPECT_EQ(tint->colour, glm::vec4(1.0f));
  // One line for each bad curve, however many frames, restarts and players there were.
  EXPECT_EQ(capture.Count("skipped"), 8u);
  for (const char* why : {"no object 'nowhere'", "no component Missing", "Tint has no field 'nothing'",
                          "Tint.label is no number", "Tint.doubled is no number", "names no component",
                          "Tint.value.x is no vector", "names no axis"})
    EXPECT_EQ(capture.Count(why), 1u) << why;
}

TEST_F(ClipCurvesTest, ACopyWritesItsOwnFieldsAndAGoneTargetIsLeftAlone) {
  // Clips are packed as name:length:wrap mode, so "pulse:1:2" lasts one second, and keys as
  // time:value followed by two tangents. The component names "pulse" as its clip and nothing here
  // calls Play, so the copies start it on their own.
  const char* text = R"({"name": "fx", "components": [{"type": "Tint"},
    {"type": "Animation", "clip": "pulse", "clips": ["pulse:1:2"],
     "curves": [{"clip": "pulse", "type": "Tint", "field": "colour.a", "keys": ["0:0:1:1", "1:1:1:1"]},
                {"clip": "pulse", "path": "core", "type": "Tint", "field": "value", "keys": ["0:9:0:0"]}]}],
    "children": [{"name": "core", "components": [{"type": "Tint"}]}]})";
  std::string error;
  auto tpl = ReadTemplate(text, error);
  ASSERT_TRUE(tpl) << error;
  GameObject* a = Instantiate(*tpl);
  GameObject* b = Instantiate(*tpl);
  Frames(2, 0.25f);
  // Alpha runs from 0 to 1 in one second, so two frames of 0.25 s give 0.5. Both copies are
  // checked, since a target shared between them would leave one unwritten.
  EXPECT_NEAR(a->GetComponent<Tint>()->colour.a, 0.5f, 1e-4f);
  EXPECT_NEAR(b->GetComponent<Tint>()->colour.a, 0.5f, 1e-4f);
  EXPECT_EQ(tpl->GetComponent<Tint>()->colour.a, 1);  // the template is never written
  GameObject* core = &a->transform().Find("core")->gameObject();
  EXPECT_EQ(core->GetComponent<Tint>()->value, 9);
  // Removes the component at once, between two frames, while the player has already written to it.
  DestroyImmediate(core->GetComponent<Tint>());
  Frames(2, 0.1f);  // nothing written into freed memory, the colour goes on
  // 0.5 + 2 * 0.1 = 0.7, so the clip's other curve kept running after its neighbour lost its
  // target.
  EXPECT_NEAR(a->GetComponent<Tint>()->colour.a, 0.7f, 1e-4f);
}

TEST(ClipRecordTest, TemplatesAndBundlesCarryClipsWithCurves) {
  // These tests do not use the fixture, so they register what they need themselves.
  ComponentTypes::Instance().Register<Animation>();
  // In nlohmann's brace syntax a list of pairs that each start with a text becomes an object, and
  // other lists become arrays, so the extra braces around events and curves matter. The events are
  // listed out of order to show that reading sorts them.
  const nlohmann::json record = {
      {"length", 0.4}, {"wrapMode", 1}, {"frameRate", 24},
      {"events", {{{"time", 0.3}, {"function", "B"}}, {{"time", 0.1}, {"function", "A"}, {"parameter", "p"}}}},
      {"curves", {{{"path", "Body"}, {"type", "RoleAnimation"}, {"field", "AddColor.r"},
                   {"keys", {"0:0:0:0", "0.2:0.8:-inf:inf", "0.4:0:0:0"}}}}}};
  // Shared by the two ways of reading the full record. A failed ASSERT in here leaves only the
  // lambda, and the test goes on.
  auto check = [](const CurveClip& c) {
    EXPECT_FLOAT_EQ(c.length, 0.4f);
    EXPECT_EQ(c.wrapMode, 1);
    EXPECT_FLOAT_EQ(c.frameRate, 24);
    ASSERT_EQ(c.events.size(), 2u);
    EXPECT_EQ(c.events[0].functionName, "A");  // in time order
    EXPECT_EQ(c.events[0].stringParameter, "p");
    ASSERT_EQ(c.curves.size(), 1u);
    EXPECT_EQ(c.curves[0].path, "Body");
    EXPECT_EQ(c.curves[0].type, "RoleAnimation");
    EXPECT_EQ(c.curves[0].field, "AddColor.r");
    ASSERT_EQ(c.curves[0].curve.length(), 3);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    // Infinite tangents compare equal, so they must come through the text form unchanged.
    EXPECT_EQ(c.curves[0].curve.keys()[1], (Keyframe{0.2f, 0.8f, -INFINITY, INFINITY}));
  };
  // The bundle's clip asset.
  std::string error;
  // The payload of a clip asset is the record as JSON text.
  auto bundle = AssetBundle::FromBytes("b", WriteBundle({{"shake", AssetType::Clip, record.dump()}}), error);
  ASSERT_TRUE(bundle) << error;
  auto clip = std::dynamic_pointer_cast<CurveClip>(bundle->LoadAsset("shake"));
  ASSERT_TRUE(clip);
  check(*clip);
  // A clip player's clips and their curve records in a template, in the bundle's template asset.
  const std::string tpl = R"({"name": "fx", "components": [{"type": "Animation", "clips": ["flash:0.4:1"],
    "events": ["flash:0.3:B", "flash:0.1:A:p"],
    "curves": [{"clip": "flash", "path": "Body", "type": "RoleAnimation", "field": "AddColor.r",
                "keys": ["0:0:0:0", "0.2:0.8:-inf:inf", "0.4:0:0:0"]}]}]})";
  bundle = AssetBundle::FromBytes("t", WriteBundle({{"fx", AssetType::Template, tpl}}), error);
  ASSERT_TRUE(bundle) << error;
  auto asset = std::dynamic_pointer_cast<TemplateAsset>(bundle->LoadAsset("fx"));
  ASSERT_TRUE(asset);
  const AnimationState* s = asset->root()->GetComponent<Animation>()->GetState("flash");
  ASSERT_TRUE(s && s->clip());
  const auto* read = dynamic_cast<const CurveClip*>(s->clip().get());
  // The state hands out the clip by its base type, so the cast shows that a clip with curve
  // records is built as a CurveClip.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->curves.size(), 1u);
  EXPECT_EQ(read->curves[0].curve.keys()[1], (Keyframe{0.2f, 0.8f, -INFINITY, INFINITY}));
  // A component's clip field as a record.
  nlohmann::json holder = {{"shake", record}};
  // A record inside a component field carries its own name, which becomes the clip's name.
  holder["shake"]["name"] = "s1";
  TemplateFields fields(holder, "Holder");
  std::shared_ptr<CurveClip> held;
  EXPECT_TRUE(ClipRecordField(fields, "shake", held));
  // An empty text means that reading the holder left no error, such as an unknown field.
  EXPECT_EQ(fields.Finish(), "");
  ASSERT_TRUE(held);
  EXPECT_EQ(held->name(), "s1");
  check(*held);
}

TEST(ClipRecordTest, MalformedClipsFailLikeAnyMalformedTemplate) {
  ComponentTypes::Instance().Register<Animation>();
  // Wraps one component in a template that is otherwise valid, so the error returned can only come
  // from that component.
  auto templateError = [](const std::string& component) {
    std::string error;
    auto t = ReadTemplate(R"({"name": "fx", "components": [)" + component + "]}", error);
    EXPECT_FALSE(t) << component;
    return error;
  };
  // Valid keys shared by the cases that break something else, so that missing keys are not what
  // gets reported.
  const std::string good = R"("keys": ["0:1:0:0"])";
  const struct {
    std::string component;
    const char* says;
  } templates[] = {
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "b", "type": "T", "field": "v", )" + good + "}]}",
       "which is no listed clip"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "a", "field": "v", )" + good + "}]}",
       "without a component type"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "a", "type": "T", "field": "v.q", )" + good + "}]}",
       "is not name or name.x"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "a", "type": "T", "field": ".x", )" + good + "}]}",
       "is not name or name.x"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "a", "type": "T", "field": "v", "keys": []}]})",
       "without keys"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "a", "type": "T", "field": "v", "keys": ["0:x:0:0"]}]})",
       "is not time:value"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "a", "type": "T", "field": "v", "keys": "0:1:0:0"}]})",
       "is not a list of texts"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": [{"clip": "a", "type": "T", "field": "v", "weight": 1, )" + good + "}]}",
       "unknown field 'weight'"},
      {R"({"type": "Animation", "clips": ["a:1:1"], "curves": {"clip": "a"}})", "is not a list of objects"},
  };
  for (const auto& c : templates) {
    const std::string error = templateError(c.component);
    // Every message must name the template and the component, so the faulty document can be found
    // among many.
    EXPECT_NE(error.find("template 'fx': component 'Animation"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // Clip assets: a bad one does not load, and says why.
  const struct {
    const char* payload;
    const char* says;
  } clips[] = {
      {R"({"wrapMode": 1})", "without its length"},
      {R"({"length": -1})", "negative length"},
      {R"({"length": 1, "wrapMode": 3})", "wrapMode 3"},
      {R"({"length": 1, "loop": true})", "unknown field 'loop'"},
      {R"({"length": 1, "events": [{"time": 0}]})", "without its function"},
      {R"({"length": 1, "curves": [{"type": "T", "field": "v.xy", "keys": ["0:1:0:0"]}]})", "is not name or name.x"},
      {R"({"length": "1"})", "is not a number"},
      {R"([1])", "not a JSON object"},
  };
  for (const auto& c : clips) {
    // A new capture for each pass, so that the count covers this payload alone.
    log::Capture capture;
    std::string error;
    auto bundle = AssetBundle::FromBytes("b", WriteBundle({{"c", AssetType::Clip, c.payload}}), error);
    // Opening succeeds for every case, because the index says nothing about whether a payload is
    // sound. The failure comes with LoadAsset.
    ASSERT_TRUE(bundle) << error;
    EXPECT_FALSE(bundle->LoadAsset("c")) << c.payload;
    // The captured line is printed on failure, with a guard for the case that nothing was logged.
    EXPECT_EQ(capture.Count(c.says), 1u) << c.payload << "\n" << (capture.Lines().empty() ? "" : capture.Lines()[0]);
  }
}

}  // namespace
}  // namespace engine
