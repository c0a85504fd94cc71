// Line and trail scripts: line points at chosen frames, the shown and hidden states of target
// lines, pairs of combatants, bolts, and the trail widths and lengths drawn.
#include "effects/line_trail.h"

#include <cmath>
#include <set>

#include "fight/view/fight_renderer.h"
#include "fight/view/show_actor.h"
#include "uv_fixture.h"

namespace effects {
namespace {

using nlohmann::json;

// Shared helpers for scripts that draw lines and trails. Several of these scripts draw random
// values, so the tests check ranges and repeat their steps instead of expecting one result.
class LineTrailTest : public EffectFixture {
 protected:
  // Living combatants of the defending side (the side of an effect without an attacker).
  void Side(std::vector<glm::vec3> places) {
    // The list belongs to a shared renderer and outlives a single effect, so each call replaces
    // its content. Earlier actors are only dropped from the list, not destroyed.
    auto& list = fightview::FightRenderer::Instance().defendActors;
    list.clear();
    for (const glm::vec3& p : places) {
      engine::GameObject* o = engine::GameObject::Create("actor");
      o->transform().SetPosition(p);
      list.push_back(o->AddComponent<fightview::ShowActor>());
    }
  }
  // Without a path the line is taken from the object itself. A given path must exist, because the
  // result of Find is dereferenced at once.
  static engine::LineRenderer* Line(engine::GameObject* o, const char* path = nullptr) {
    return (path ? &o->transform().Find(path)->gameObject() : o)->GetComponent<engine::LineRenderer>();
  }
  // An exact test without tolerance, meant for values that were drawn as whole numbers and stored
  // as floats.
  static bool Whole(float v) { return v == std::floor(v); }
};

TEST_F(LineTrailTest, BeamToTheEndObjectWithAJitteringMiddle) {
  struct Row {
    json fields;
    // The first and last points are fixed by the end objects. Row one expects z values of -1200
    // and -1000 in place of the authored 5 and 7; row two, with offsetZ off, keeps the authored
    // ones.
    glm::vec3 p0, p2;
    bool fixedZ;
  } rows[] = {
      {{{"type", "lineRenderPosUpData"}, {"posObjStart", "s"}, {"posObjEnd", "e"}},
       {0, 0, -1200}, {100, 50, -1000}, true},
      {{{"type", "lineRenderPosUpData"}, {"posObjStart", "s"}, {"posObjEnd", "e"}, {"offsetZ", false},
        {"noisePower", 0}}, {0, 0, 5}, {100, 50, 7}, false},
  };
  for (const Row& r : rows) {
    json t = {{"name", "beam"},
              {"children", {{{"name", "s"}, {"position", {0, 0, 5}}}, {{"name", "e"}, {"position", {100, 50, 7}}}}},
              {"components", {{{"type", "LineRenderer"}}, r.fields}}};
    engine::GameObject* o = Place(t.dump());
    engine::LineRenderer* line = Line(o);
    EXPECT_EQ(line->positionCount(), 3);
    for (int f = 0; f < 4; ++f) {
      Frames(1, 0.5f);
      EXPECT_EQ(line->GetPosition(0), r.p0);
      EXPECT_EQ(line->GetPosition(2), r.p2);
      const glm::vec3 mid = line->GetPosition(1);
      // The midpoint of the ends is (50, 25), and the bounds allow 30 either way: 20 to 80 in x
      // and -5 to 55 in y. The row with zero noise passes the same bounds easily.
      EXPECT_TRUE(mid.x >= 20 && mid.x <= 80 && mid.y >= -5 && mid.y <= 55) << mid.x << " " << mid.y;
      // The depth of the middle point carries no noise. It is the plain average of the ends:
      // (-1200 - 1000) / 2 = -1100, or (5 + 7) / 2 = 6.
      EXPECT_EQ(mid.z, r.fixedZ ? -1100 : 6);
      // Frames last 0.5 s, so the fourth one, f = 3, reaches 2 s and finds the line hidden.
      EXPECT_EQ(line->rendererEnabled, f < 3) << f;  // hidden once 2 s have passed
    }
    engine::DestroyImmediate(o);
  }
  // More points than three: those between 1 and the last are not written; a missing end: none.
  engine::GameObject* o = Place(R"({"name": "beam", "children": [{"name": "s"}],
      "components": [{"type": "LineRenderer"}, {"type": "lineRenderPosUpData", "posObjStart": "s",
      "posObjEnd": "gone", "posNum": 5}]})");
  Frames(2);
  // The point count is applied even though the end object cannot be found; only the positions stay
  // unwritten.
  EXPECT_EQ(Line(o)->positionCount(), 5);
  EXPECT_EQ(Line(o)->GetPosition(4), glm::vec3(0));
  EXPECT_TRUE(Line(o)->rendererEnabled);  // nothing counted without both ends
}

TEST_F(LineTrailTest, TargetLinesWaitShowAndHideForGood) {
  Side({{10, 0, 0}, {20, 0, 0}});
  struct Row {
    float delay, duration, frame;
    std::string shown;  // line objects active after each frame
  } rows[] = {
      {0.5f, 1, 0.25f, "0011100000"},  // shown in the frame starting at 0.5, gone when 1.5 is reached
      {0, 1, 0.25f, "1110000"},
      {0, 0, 0.25f, "000"},
  };
  // With frames of 0.25 s, a delay of 0.5 skips two frames, and a duration of 1 leaves three
  // visible before the limit is reached. A duration of 0 shows nothing at all. The trailing zeros
  // prove that a hidden line does not come back.
  for (const Row& r : rows) {
    json t = {{"name", "fx"},
              {"children", {{{"name", "l1"}, {"components", {{{"type", "LineRenderer"}}}}},
                            {{"name", "l2"}, {"components", {{{"type", "LineRenderer"}}}}},
                            {{"name", "from"}, {"position", {1, 2, 3}}}}},
              {"components", {{{"type", "LineTarget"}, {"line1", "l1"}, {"line2", "l2"}, {"startObj1", "from"},
                               {"startObj2", "from"}, {"delay", r.delay}, {"duration", r.duration}}}}};
    engine::GameObject* o = Place(t.dump());
    std::string seen;
    // One character is recorded per frame, and both lines must agree each time, since they share
    // one delay and one duration.
    for (size_t i = 0; i < r.shown.size(); ++i) {
      Frames(1, r.frame);
      seen += o->transform().Find("l1")->gameObject().activeSelf() ? '1' : '0';
      EXPECT_EQ(o->transform().Find("l1")->gameObject().activeSelf(),
                o->transform().Find("l2")->gameObject().activeSelf());
    }
    EXPECT_EQ(seen, r.shown) << r.delay << "/" << r.duration;
    engine::LineRenderer* l1 = Line(o, "l1");
    if (r.duration > 0) {
      EXPECT_EQ(l1->GetPosition(0), glm::vec3(1, 2, 3));
      // The target is picked among the living combatants at x 10 and x 20, so either is right, but
      // nothing in between.
      const float x = l1->GetPosition(1).x;
      EXPECT_TRUE(x == 10 || x == 20) << x;
    }
    engine::DestroyImmediate(o);
  }
  Side({});  // nobody alive: nothing drawn, nothing past the list
  engine::GameObject* o = Place(R"({"name": "fx", "children": [{"name": "l1", "components": [{"type": "LineRenderer"}]}],
      "components": [{"type": "LineTarget", "line1": "l1", "startObj1": "l1"}]})");
  Frames(3);
  EXPECT_EQ(Line(o, "l1")->GetPosition(1), glm::vec3(0));
}

// Each line should join two different combatants when there is a choice. The places in a row
// differ, so unequal end points prove that the combatants differ too.
TEST_F(LineTrailTest, PairsOfLivingCombatants) {
  struct Row {
    std::vector<glm::vec3> side;
    bool distinct;
  } rows[] = {{{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true}, {{{5, 0, 0}}, false}};
  for (const Row& r : rows) {
    Side(r.side);
    engine::GameObject* o = Place(R"({"name": "fx", "children": [
        {"name": "a", "components": [{"type": "LineRenderer"}]},
        {"name": "b", "components": [{"type": "LineRenderer"}]}],
        "components": [{"type": "LineEach", "line1": "a", "line2": "b"}]})");
    // Twenty frames for each of the two lines give a chance pairing of a combatant with itself
    // room to show up.
    for (int f = 0; f < 20; ++f) {
      Frames(1);
      for (const char* l : {"a", "b"}) {
        const glm::vec3 p0 = Line(o, l)->GetPosition(0), p1 = Line(o, l)->GetPosition(1);
        EXPECT_EQ(p0 != p1, r.distinct) << l;  // one combatant: from itself to itself
      }
    }
    engine::DestroyImmediate(o);
  }
  // A combatant destroyed after the effect started is skipped, not read.
  Side({{1, 0, 0}, {2, 0, 0}});
  ASSERT_TRUE(Place(R"({"name": "fx", "children": [
      {"name": "a", "components": [{"type": "LineRenderer"}]}],
      "components": [{"type": "LineEach", "line1": "a"}]})"));
  // The effect has to be running before the combatant is destroyed, because the case is about a
  // target lost midway.
  Frames(1);
  // Only the object is destroyed. The test does not edit the list, so the running script has to
  // cope with an entry whose actor is gone.
  engine::DestroyImmediate(&fightview::FightRenderer::Instance().defendActors[0]->gameObject());
  // There is no expectation after these frames; the case passes if they run through.
  Frames(5);
}

TEST_F(LineTrailTest, Bolts) {
  engine::GameObject* fixed = Place(R"({"name": "bolt", "children": [
      {"name": "s", "position": [0, 0, 0]}, {"name": "m1", "position": [1, 1, 0]},
      {"name": "m2", "position": [2, 1, 0]}, {"name": "e", "position": [3, 0, 0]}],
      "components": [{"type": "LineRenderer", "widthMultiplier": 1},
      {"type": "lineRenderLighting", "startOBJ": "s", "OBJ2": "m1", "OBJ3": "m2", "EndOBJ": "e", "freq": 2}]})");
  engine::LineRenderer* line = Line(fixed);
  EXPECT_EQ(line->positionCount(), 4);
  std::string changes;
  for (int tick = 0; tick < 6; ++tick) {
    // The width serves as a marker. The script writes values from 0.8 to 1.2, so a -1 that
    // survives the tick means that nothing was updated in it.
    line->widthMultiplier = -1;
    Frames(1, 0.05f);
    changes += line->widthMultiplier == -1 ? '0' : '1';
  }
  EXPECT_EQ(changes, "010101");  // every second tick
  EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 1, 0));  // no noise: inner points stay
  EXPECT_EQ(line->GetPosition(3), glm::vec3(3, 0, 0));
  // The sixth tick was an updating one, so this reads a drawn width and not the marker.
  EXPECT_TRUE(line->widthMultiplier >= 0.8f && line->widthMultiplier <= 1.2f);

  engine::GameObject* jitter = Place(R"({"name": "bolt2", "children": [
      {"name": "s", "position": [0, 0, 0]}, {"name": "e", "position": [100, 0, 0]},
      {"name": "l", "components": [{"type": "LineRenderer"}]}],
      "components": [{"type": "LineRenderLightingUpdate", "startPosOBJ": "s", "endPosOBJ": "e", "line": "l",
      "noiseStart": [1, 0, 0]}]})");
  engine::LineRenderer* l = Line(jitter, "l");
  std::set<float> widths;
  for (int f = 0; f < 200; ++f) {
    Frames(1);
    // Noise of 1 on the start's x axis keeps it between -1 and 1. The other end has no noise and
    // must stay exactly at 100.
    const glm::vec3 s = l->GetPosition(0), e = l->GetPosition(2), m = l->GetPosition(1);
    EXPECT_TRUE(s.x >= -1 && s.x <= 1 && s.y == 0);
    EXPECT_EQ(e, glm::vec3(100, 0, 0));
    // The offset is measured from the middle of the ends as they are in this frame, after their
    // jitter, not from the authored places.
    const glm::vec3 off = m - (s + e) * 0.5f;
    // Each axis moves by a whole number from -50 to 49, so the upper bound of 50 is not reached.
    // The small tolerance absorbs the float error of adding, halving and subtracting.
    for (int a = 0; a < 3; ++a) EXPECT_TRUE(std::fabs(off[a] - std::round(off[a])) < 1e-3f && off[a] >= -50 && off[a] <= 49);
    EXPECT_TRUE(Whole(l->widthMultiplier));
    widths.insert(l->widthMultiplier);
  }
  // Both ends of the range must have been drawn, which is why the loop runs for 200 frames; far
  // fewer could miss one of the 40 possible widths.
  EXPECT_EQ(*widths.begin(), 10);
  EXPECT_EQ(*widths.rbegin(), 49);
  // Without a line the end objects still jitter.
  engine::GameObject* bare = Place(R"({"name": "b", "children": [{"name": "s"}],
      "components": [{"type": "LineRenderLightingUpdate", "startPosOBJ": "s", "noiseStart": [0, 5, 0]}]})");
  Frames(3);
  EXPECT_NE(bare->transform().Find("s")->localPosition().y, 0);
}

TEST_F(LineTrailTest, PointsFollowAndSortingOrder) {
  // The line path "/" stands for the object that carries the script, where the LineRenderer sits
  // in this layout.
  engine::GameObject* o = Place(R"({"name": "fx", "children": [{"name": "a", "position": [1, 2, 3]},
      {"name": "b", "position": [4, 5, 6]}],
      "components": [{"type": "LineRenderer", "positionCount": 2}, {"type": "LineRenderPointPos",
      "startPosOBJ": "a", "endPosOBJ": "b", "line": "/"}, {"type": "LineRendererOrderSet", "orderNum": 7}]})");
  Frames(1);
  EXPECT_EQ(Line(o)->sortingOrder, 7);
  // Moving an end object after the first frame shows that the points are read again on each frame,
  // not just once at the start.
  o->transform().Find("b")->SetPosition({9, 9, 9});
  Frames(1);
  EXPECT_EQ(Line(o)->GetPosition(0), glm::vec3(1, 2, 3));
  EXPECT_EQ(Line(o)->GetPosition(1), glm::vec3(9, 9, 9));
  EXPECT_EQ(Line(o)->positionCount(), 2);
}

TEST_F(LineTrailTest, TrailWidthsAndLengths) {
  struct Row {
    json component;
    float lo, hi;  // the range of the value set
    bool whole;
    int frames;    // frames stepped before reading (0: read after creation)
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    float (*read)(engine::TrailRenderer&);
  } rows[] = {
      {{{"type", "trailRender_SizeRandom"}, {"sizeMax", 3}, {"sizeMin", 3}}, 3, 3, false, 0,
       [](engine::TrailRenderer& t) { return t.widthMultiplier; }},
      {{{"type", "trailRender_SizeRandom"}, {"sizeMax", 1}, {"sizeMin", 2}}, 1, 2, false, 0,
       [](engine::TrailRenderer& t) { return t.widthMultiplier; }},
      {{{"type", "trailRender_TimeRandom"}}, 0.2f, 0.5f, false, 0, [](engine::TrailRenderer& t) { return t.time; }},
      {{{"type", "Random_ghostStartSize"}}, 101, 200, true, 0, [](engine::TrailRenderer& t) { return t.startWidth; }},
      {{{"type", "Random_ghostStartSize"}, {"StartSizeMax", 50}, {"StartSizeMini", 50}}, 50, 50, true, 0,
       [](engine::TrailRenderer& t) { return t.startWidth; }},
      {{{"type", "Random_ghostStartSize"}}, 0.3f, 0.8f, false, 0, [](engine::TrailRenderer& t) { return t.time; }},
      {{{"type", "trailRender_SizeRandom_updata"}, {"trail", "/"}, {"sizeMax", 80}, {"sizeMin", 60}, {"changeTime", 0.5}},
       61, 80, true, 16, [](engine::TrailRenderer& t) { return t.widthMultiplier; }},
      {{{"type", "random_trailRender_TimeUpdate"}}, 10, 20, false, 1, [](engine::TrailRenderer& t) { return t.time; }},
      {{{"type", "random_trailRender_widthUpdate"}}, 10, 20, false, 1,
       [](engine::TrailRenderer& t) { return t.widthMultiplier; }},
  };
  // Equal bounds give that one value, and a minimum above the maximum still yields a value between
  // the two. Whole-number draws leave out the lower bound: 60 and 80 give 61 to 80.
  for (const Row& r : rows) {
    // Each round uses a new object, so a random value is checked twenty times per row.
    for (int n = 0; n < 20; ++n) {
      engine::GameObject* o = PlaceWith("TrailRenderer", r.component);
      auto* trail = o->GetComponent<engine::TrailRenderer>();
      if (r.frames) {
        // The -1 lies outside every range in the table, so the value read later must have been
        // written by the script in the stepped frames. Sixteen frames of 1/30 s make 0.53 s, just
        // past the changeTime of 0.5.
        trail->time = trail->widthMultiplier = -1;
        Frames(r.frames);
      }
      const float v = r.read(*trail);
      EXPECT_TRUE(v >= r.lo && v <= r.hi) << r.component.dump() << " " << v;
      if (r.whole) {
        EXPECT_TRUE(Whole(v)) << v;
      }
      engine::DestroyImmediate(o);
    }
  }
  // The updata script waits for its changeTime, drawing nothing at creation.
  engine::GameObject* o = PlaceWith("TrailRenderer", {{"type", "trailRender_SizeRandom_updata"}, {"trail", "/"}});
  Frames(140);  // 4.67 s
  // Still the trail's own width: the waiting time has not passed after 140 frames, but it has
  // after 160.
  EXPECT_EQ(o->GetComponent<engine::TrailRenderer>()->widthMultiplier, 1);
  Frames(20);
  EXPECT_EQ(o->GetComponent<engine::TrailRenderer>()->widthMultiplier, 60);

  engine::GameObject* mesh = Place(R"({"name": "m", "children": [{"name": "obj", "scale": [2, 2, 2]},
      {"name": "t", "components": [{"type": "TrailRenderer", "startWidth": 4}]}],
      "components": [{"type": "random_TrailMesh", "MaxRate": 0.5, "MinRate": 0.5, "trail": "t", "obj": "obj"}]})");
  // Both rates are 0.5, which fixes the draw: the scale falls from 2 to 1 and the trail's start
  // width from 4 to 2.
  EXPECT_EQ(mesh->transform().Find("obj")->localScale(), glm::vec3(1));
  EXPECT_EQ(mesh->transform().Find("t")->gameObject().GetComponent<engine::TrailRenderer>()->startWidth, 2);
  // Every script is placed on an object without the renderer or targets it works on. All of them
  // then run together for ten ticks and must simply do nothing harmful.
  for (const char* t : {"trailRender_SizeRandom", "trailRender_TimeRandom", "Random_ghostStartSize",
                        "random_TrailMesh", "trailRender_SizeRandom_updata", "random_trailRender_TimeUpdate",
                        "random_trailRender_widthUpdate", "LineRendererOrderSet", "lineRenderLighting",
                        "LineRenderPointPos", "lineRenderPosUpData", "LineEach", "LineTarget"})
    PlaceWith("", {{"type", t}});
  Frames(10, 0.05f);
}

}  // namespace
}  // namespace effects
