/*
 * Drives the passing messages of the window manager on a simulated clock: fixed notes, queued
 * award lines, the rolling notice strip and the sliding word bar. Tests start a message through
 * the manager, step whole frames, then read the queues and widgets of the floating manager or the
 * strip. The expected values depend on the number of fixed steps run so far, so changing one wait
 * shifts the checks after it.
 */
#include "ui/floating.h"

#include "config/rows/text_tables.h"
#include "engine/renderers.h"
#include "proto/Common.pb.h"
#include "window_fixture.h"

namespace ui {
namespace {

// Seconds adds 0.5 before the cast to round to the nearest frame, so a product just below a whole
// number does not lose one: 1.9 s gives 38 frames.
class NotesTest : public testing::WindowFixture {
 protected:
  FloatingManager& notes() { return *manager_->floatingManager; }
  // Steps whole frames of 1/20 s so that each frame has one fixed step.
  void Seconds(float s) { engine_->RunFrames(static_cast<int>(s * 20 + 0.5f), 0.05f); }
};

TEST_F(NotesTest, AFixedNoteHoldsFadesAndGoes) {
  manager_->ShowNote("hello");
  ASSERT_EQ(notes().infoList.size(), 1u);
  FloatingInfo* note = notes().infoList.front().Get();
  EXPECT_EQ(note->Label()->text, "hello");
  Seconds(1.9f);
  EXPECT_EQ(note->Label()->color.a, 1.0f);
  // The note is now 2.9 s old: 2 s held and 0.9 s fading, so alpha is 1 - 0.9 / 2 = 0.55. One
  // frame is worth 0.025, which the tolerance covers.
  Seconds(1.0f);
  EXPECT_NEAR(note->Label()->color.a, 0.55f, 0.03f);  // 0.9 s of a 2 s fade, one frame late
  manager_->ShowNote("second");
  // The first note is now 4.1 s old, past its 4 s of hold and fade, while the second is 1.2 s old
  // and still held.
  Seconds(1.2f);
  // The older note is gone from sight but waits behind the newer one.
  EXPECT_EQ(notes().infoList.size(), 2u);
  // This brings the second note to 4.2 s, so both can leave the list.
  Seconds(3.0f);
  EXPECT_TRUE(notes().infoList.empty());
}

TEST_F(NotesTest, NoteByTextIdNeedsARow) {
  core::testing::LoadRows<DataTables::ConfigText>({{{"id", {"5"}}, {"text", {"five"}}}});
  // There is no row with id 4, so no note is made, not even an empty one.
  manager_->ShowNote(4);
  EXPECT_TRUE(notes().infoList.empty());
  manager_->ShowNote(5);
  EXPECT_EQ(notes().infoList.front()->Label()->text, "five");
}

TEST_F(NotesTest, AwardLinesQueueAndStartTenASecondInAColumn) {
  core::testing::LoadRows<DataTables::ConfigUIText>(
      {{{"id", {"1248"}}, {"text", {"Got "}}}, {{"id", {"1249"}}, {"text", {"Paid "}}}});
  std::vector<std::pair<int, std::string>> names;
  for (int i = 0; i < 20; ++i) names.emplace_back(i, "item" + std::to_string(i));
  ItemNames(names);
  int called = 0;
  // With the flags true, false no line is queued, yet the callback has run once by the time the
  // call returns. The flags false, true below queue the lines.
  manager_->ShowAward({{7, 3}, {8, 1}}, true, false, [&] { ++called; });
  EXPECT_TRUE(notes().strList.empty());
  EXPECT_EQ(called, 1);
  manager_->ShowCost({{7, 3}}, false, true, nullptr);
  // The two escaped bytes are the UTF-8 multiplication sign. The literal is split before the 3
  // because a hex escape would otherwise take that digit as part of itself.
  EXPECT_EQ(notes().strList.front(), "Paid item7\xC3\x97" "3");
  // Emptied so that the count of twenty below covers the next award alone.
  notes().strList.clear();

  std::vector<IntIntTerm> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back({i, 1});
  manager_->ShowAward(twenty, false, true, nullptr);
  EXPECT_EQ(notes().strList.size(), 20u);
  EXPECT_EQ(notes().strList.front(), "Got item0\xC3\x97" "1");
  Seconds(0.05f);
  ASSERT_EQ(notes().fadeInQueue.size(), 1u);
  float firstY = notes().fadeInQueue.front()->transform().position().y;
  // With the 0.05 s fixed step the 0.1 s start interval spans three fixed steps.
  Seconds(0.1f);
  ASSERT_EQ(notes().fadeInQueue.size(), 1u);
  Seconds(0.05f);
  ASSERT_EQ(notes().fadeInQueue.size(), 2u);
  // New lines enter at the front of the queue, so the back is the first line, which has moved
  // since firstY was read.
  float secondY = notes().fadeInQueue.front()->transform().position().y;
  float firstNow = notes().fadeInQueue.back()->transform().position().y;
  EXPECT_NEAR(secondY, firstNow - 30, 0.01);  // 30 below the newest note
  EXPECT_GT(firstNow, firstY);              // the column rises while lines arrive
  Seconds(2.6f);
  EXPECT_EQ(notes().strList.size(), 1u);  // never more than one start per interval
  Seconds(0.2f);
  EXPECT_TRUE(notes().strList.empty());
  Seconds(2.0f);
  // A line may be in any of three queues, so all of them must be empty before the lines count as
  // gone.
  EXPECT_TRUE(notes().fadeInQueue.empty() && notes().stopShowQueue.empty() &&
              notes().fadeOutQueue.empty());
}

TEST_F(NotesTest, MessageEntriesTakeTheirShownKeys) {
  ItemNames({{501, "501"}, {502, "502"}, {10001, "10001"}});
  std::vector<protobuf::IntIntEntry> entries(3);
  entries[0].set_key(1), entries[0].set_value(100);
  entries[1].set_key(2), entries[1].set_value(5);
  entries[2].set_key(10001), entries[2].set_value(1);
  // Keys are rewritten inside the caller's entries: 1 becomes 501 and 2 becomes 502, while 10001
  // stays. The queued text uses the name of the new key.
  manager_->ShowAwardUseIntIntEntry(entries);
  EXPECT_EQ(entries[0].key(), 501);
  EXPECT_EQ(entries[1].key(), 502);
  EXPECT_EQ(entries[2].key(), 10001);
  EXPECT_EQ(notes().strList[1], "502\xC3\x97" "5");
}

TEST_F(NotesTest, RollingNoticesScrollOneAfterAnother) {
  RollingInfo& strip = *manager_->rollingInfo;
  EXPECT_FALSE(strip.gameObject().activeSelf());
  // The marker is cut out wherever it stands, at the start, in the middle and at the end, and the
  // text around it is joined.
  manager_->AddRollingText("{rabate}ab{rabate}cd{rabate}");
  EXPECT_EQ(strip.info, "abcd");
  EXPECT_TRUE(strip.gameObject().activeSelf());
  manager_->AddRollingText("next");
  // "abcd" is 40 wide: it scrolls (720 + 80) / 100 = 8 s.
  Seconds(7.9f);
  EXPECT_EQ(strip.info, "abcd");
  // At 8.1 s the first notice has passed its 8 s and the waiting one takes over. It has then moved
  // for about 0.1 s at 100 a second, from 360 to about 350, hence the bound of 345.
  Seconds(0.2f);
  EXPECT_EQ(strip.info, "next");
  EXPECT_GT(strip.Label()->transform().localPosition().x, 345);  // restarted at 360
  // "next" has run for 0.1 s already, so 8 more seconds carry it past its end. With nothing
  // waiting, the strip clears its text and hides.
  Seconds(8.0f);
  EXPECT_TRUE(strip.info.empty());
  EXPECT_FALSE(strip.gameObject().activeSelf());
}

TEST_F(NotesTest, NoteAndStripBackgroundsWaitForTheirAtlas) {
  std::vector<std::pair<std::string, std::shared_ptr<DataLoad>>> loads;
  bool loaded = false;
  // The returned operation is not done, so the load stays pending until the test finishes it. The
  // list keeps every request, which lets the test count them.
  assets_->loadAtlas = [&](const std::string& atlas) {
    auto op = std::make_shared<DataLoad>();
    loads.push_back({atlas, op});
    return op;
  };
  assets_->checkAtlas = [&](const std::string&) { return loaded; };
  assets_->atlasHeld = [&](const std::string& atlas) { return loaded && atlas == "CommonAtlas"; };
  manager_->ShowNote("hello");
  manager_->AddRollingText("notice");
  Frame();
  toolkit::Sprite* note = notes().infoList.front().Get()->sprite.Get();
  toolkit::Sprite* strip = manager_->rollingInfo->sprite.Get();
  ASSERT_TRUE(note && strip);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].first, "CommonAtlas");
  EXPECT_EQ(note->atlasName, "");  // not before the atlas has loaded
  EXPECT_EQ(strip->atlasName, "");
  // The flag and the operations change together before the frame, so the atlas checks and the
  // finished loads agree when the backgrounds next look.
  loaded = true;
  for (auto& [atlas, op] : loads) op->done = true;
  Frame();
  for (toolkit::Sprite* bg : {note, strip}) {
    EXPECT_EQ(bg->atlasName, "CommonAtlas");
    EXPECT_EQ(bg->spriteName, "tipsBg");
  }
  // A held atlas is taken at once, without a load.
  manager_->ShowNote("again");
  Frame();
  EXPECT_EQ(loads.size(), 2u);
  EXPECT_EQ(notes().infoList.front().Get()->sprite.Get()->atlasName, "CommonAtlas");
}

TEST_F(NotesTest, WordsChangeBarPicksColumnsAndSlidesToRest) {
  struct Case {
    int columns;
    float scale;
  };
  // Four columns give a horizontal scale of 1 / 4 = 0.25. A count of 0 behaves like a single
  // column with scale 1.
  for (const Case c : {Case{1, 1.0f}, Case{4, 0.25f}, Case{0, 1.0f}}) {
    engine::GameObject* obj = engine::GameObject::Create("Words");
    auto* mesh = obj->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("words");
    mesh->sharedMaterial = shared;
    auto* bar = obj->AddComponent<WordsChangeBar>();
    bar->UCount = c.columns;
    std::set<float> columns;
    // Reads the bar's material anew on each call, so it may be used only once the bar has started
    // and has one.
    auto st = [&] { return bar->mater->GetVector("_MainTex_ST"); };
    Seconds(0.05f);  // started, then one fixed step
    ASSERT_TRUE(bar->mater) << c.columns;
    EXPECT_NE(bar->mater, shared);  // the template's material is left alone
    EXPECT_EQ(bar->mater, mesh->sharedMaterial);
    EXPECT_FALSE(shared->HasProperty("_MainTex_ST"));
    EXPECT_EQ(st().x, c.scale) << c.columns;
    EXPECT_EQ(st().w, 1.0f);
    for (int step = 1; step < 20; ++step) {
      columns.insert(st().z);
      Seconds(0.05f);
    }
    EXPECT_FLOAT_EQ(st().w, 0.95f) << c.columns;
    // The first 19 steps after the start took the offset from 1 to 0.95. At that pace the rest
    // needs 361 steps, so 500 also show that it stops at 0 and does not go below.
    for (int step = 0; step < 500; ++step) {
      columns.insert(st().z);
      Seconds(0.05f);
    }
    EXPECT_EQ(st().w, 0.0f);
    for (float x : columns) EXPECT_TRUE(x == 0 || (c.columns == 4 && x <= 0.151f)) << x;
    if (c.columns == 4) { EXPECT_GT(columns.size(), 1u); }
    engine::DestroyImmediate(obj);
  }
}

}  // namespace
}  // namespace ui
