// Keyframed curves: Hermite segments with tangents, steps, wrap modes on both sides, and the
// template's text form.
#include "engine/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/component_fields.h"
#include "engine/object.h"
#include "engine/object_template.h"

namespace engine {
namespace {

// Checks curve evaluation, key order and parsing against values worked out by hand. Keys are
// written as time, value, incoming tangent, outgoing tangent, both in code and in the
// colon-separated text. Tables of rows run one curve through many times, wrap modes or texts, and
// the row's name, time or text is printed when a check fails. The last test goes through the
// ComponentTypes registry, so a holder class must be registered there before it can be created by
// name.
TEST(CurveTest, EvaluatesAtChosenTimes) {
  const Curve linear({{0, 0, 1, 1}, {1, 1, 1, 1}});
  const Curve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});  // smoothstep
  const Curve step({{0, 2, 0, INFINITY}, {1, 5, 0, 0}});
  const Curve single({{3, 7, 0, 0}});
  const Curve sameTime({{0, 0, 1, 1}, {0, 0, 1, 1}});  // the family default
  const Curve unsorted({{1, 1, 1, 1}, {0, 0, 1, 1}});
  struct Row {
    const char* name;
    const Curve& curve;
    float time;
    float value;
  } rows[] = {
      {"linear start", linear, 0, 0},       {"linear middle", linear, 0.25f, 0.25f},
      {"linear end", linear, 1, 1},         {"linear after clamps", linear, 3, 1},
      {"linear before clamps", linear, -2, 0},
      {"flat tangents ease", flat, 0.25f, 0.15625f}, {"flat middle", flat, 0.5f, 0.5f},
      {"step holds first", step, 0.99f, 2}, {"step reaches next", step, 1, 5},
      {"single key", single, -10, 7},       {"single key after", single, 10, 7},
      {"keys at one time", sameTime, 0, 0}, {"keys at one time later", sameTime, 5, 0},
      {"sorted on build", unsorted, 0.5f, 0.5f},
  };
  for (const Row& r : rows) EXPECT_NEAR(r.curve.Evaluate(r.time), r.value, 1e-6f) << r.name;
  EXPECT_EQ(Curve().Evaluate(1), 0.0f);
}

TEST(CurveTest, WrapModesOnEitherSide) {
  Curve c({{1, 0, 1, 1}, {3, 2, 1, 1}});  // value = time - 1 inside [1, 3]
  // The span is 2 s, from 1 to 3. Looping 3.5 wraps to 1.5, value 0.5, and looping 0.5 from the
  // left wraps to 2.5, value 1.5. Ping-pong mirrors instead: 3.5 reflects to 2.5, value 1.5, and
  // 5.5 lands on 1.5 again after a full cycle of 4 s. A NaN time must give 0, not NaN.
  struct Row {
    CurveWrap pre, post;
    float time;
    float value;
  } rows[] = {
      {CurveWrap::Clamp, CurveWrap::Loop, 3.5f, 0.5f},
      {CurveWrap::Clamp, CurveWrap::Loop, 7.5f, 0.5f},
      {CurveWrap::Loop, CurveWrap::Clamp, 0.5f, 1.5f},
      {CurveWrap::Clamp, CurveWrap::PingPong, 3.5f, 1.5f},
      {CurveWrap::Clamp, CurveWrap::PingPong, 5.5f, 0.5f},
      {CurveWrap::PingPong, CurveWrap::Clamp, 0.5f, 0.5f},
      {CurveWrap::Clamp, CurveWrap::Clamp, 0.5f, 0},
      {CurveWrap::Loop, CurveWrap::Loop, NAN, 0},
  };
  for (const Row& r : rows) {
    c.preWrapMode = r.pre;
    c.postWrapMode = r.post;
    EXPECT_NEAR(c.Evaluate(r.time), r.value, 1e-5f) << r.time;
  }
  Curve point({{2, 4, 0, 0}});
  point.postWrapMode = CurveWrap::Loop;  // no span: nothing to loop over
  EXPECT_EQ(point.Evaluate(9), 4.0f);
}

TEST(CurveTest, AddKeyKeepsTimeOrder) {
  Curve c;
  c.AddKey({2, 20, 0, 0});
  c.AddKey({0, 0, 0, 0});
  // A key with an existing time is kept, not merged, and goes after the earlier one, so 20 stays
  // ahead of 21.
  c.AddKey({2, 21, 0, 0});
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[0].value, 0);
  EXPECT_EQ(c.keys()[1].value, 20);
  EXPECT_EQ(c.keys()[2].value, 21);
}

class CurveHolder : public Cloneable<CurveHolder> {
 public:
  void Describe(Fields& f) {
    f.Name("CurveHolderForTest");
    CurveField(f, "curve", curve);
  }
  // The default has one key of value 9, which lets the test tell a missing field (9 stays) from an
  // empty list (no keys, evaluates to 0).
  Curve curve{{{0, 9, 0, 0}}};
};

TEST(CurveTest, ReadFromTemplateText) {
  ComponentTypes::Instance().Register<CurveHolder>();
  // A key needs exactly four numbers, so three, five or a trailing colon make creation fail.
  // Infinity is accepted as a tangent, where it means a step, but not as a time. For failing rows,
  // keys and at05 are placeholders that are not read.
  struct Row {
    const char* fields;
    bool ok;
    int keys;
    float at05;
  } rows[] = {
      {R"({"curve": ["0:0:1:1", "1:1:1:1"]})", true, 2, 0.5f},
      {R"({"curve": ["0:2:0:inf", "1:5:-inf:0"]})", true, 2, 2},
      {R"({})", true, 1, 9},  // missing: the default stays
      {R"({"curve": []})", true, 0, 0},
      {R"({"curve": ["0:1:1"]})", false, 0, 0},
      {R"({"curve": ["0:1:1:1:5"]})", false, 0, 0},
      {R"({"curve": ["x:1:1:1"]})", false, 0, 0},
      {R"({"curve": ["inf:1:1:1"]})", false, 0, 0},
      {R"({"curve": ["0:1:1:1:"]})", false, 0, 0},
  };
  for (const Row& r : rows) {
    std::string error;
    auto c = ComponentTypes::Instance().Create("CurveHolderForTest",
                                               nlohmann::json::parse(r.fields), error);
    ASSERT_EQ(c != nullptr, r.ok) << r.fields << " " << error;
    if (!c) continue;
    // The downcast holds because the name passed to Create is the one CurveHolder gives itself in
    // Describe.
    const Curve& curve = static_cast<CurveHolder&>(*c).curve;
    EXPECT_EQ(curve.length(), r.keys) << r.fields;
    EXPECT_NEAR(curve.Evaluate(0.5f), r.at05, 1e-6f) << r.fields;
  }
}

}  // namespace
}  // namespace engine
