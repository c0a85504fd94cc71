// The texture, atlas and sound cache: reference counts, shared loads, failures and preloads.
#include "resources/texture_factory.h"

#include "engine/object_template.h"
#include "resource_fixture.h"

namespace resources::testing {
namespace {

// Checks the reference counts of the texture, atlas, sound and animation maps by reading them
// directly between steps. A user first asks with a check, which takes a reference if the asset is
// loaded; otherwise it runs a load, looks the asset up and releases it once when finished. Loads
// of one name share a fetch, while each adds its own reference. Failed, preloaded and empty names
// leave this path, and the later tests cover them along with the callback list and the form
// backgrounds built on the cache.
class TextureFactoryTest : public ResourceTest {
 protected:
  TextureFactory& cache = TextureFactory::Instance();
  // A template because the maps hold different entry types that share a `count`. Gives -1 for no
  // entry, which differs from the 0 of a preloaded entry nobody uses.
  template <class M>
  int Count(const M& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? -1 : it->second->count;
  }
};

TEST_F(TextureFactoryTest, EmptyNames) {
  // True tells the caller that there is nothing to load, so an empty image or atlas name never
  // leads to an entry.
  EXPECT_TRUE(cache.CheckImage(""));
  EXPECT_TRUE(cache.CheckAtlas(""));
  EXPECT_FALSE(cache.CheckPackedTex(""));
  ASSERT_TRUE(RunToEnd(cache.LoadTexture("", true)));
  EXPECT_TRUE(cache.textures.empty());
  EXPECT_TRUE(cache.atlases.empty());
}

// One use: check, load when false, look up, release once. Counts follow each step.
TEST_F(TextureFactoryTest, LifecycleOfEachKind) {
  // The steps as closures, so that one loop can take four kinds with different maps and function
  // names through the same life.
  struct Kind {
    const char* name;
    std::function<bool()> check;
    std::function<engine::Routine()> load;
    std::function<bool()> present;
    std::function<int()> count;
    std::function<void()> release;  // empty: never released
  };
  auto& c = cache;
  const Kind kinds[] = {
      {"icon_sword", [&] { return c.CheckImage("icon_sword"); },
       [&] { return c.LoadImage("icon_sword", true); },
       [&] { return c.GetTexture("icon_sword") != nullptr; },
       [&] { return Count(c.textures, "icon_sword"); }, [&] { c.ReleaseTexture("icon_sword"); }},
      {"CommonAtlas", [&] { return c.CheckAtlas("CommonAtlas"); },
       [&] { return c.LoadAtlas("CommonAtlas"); },
       [&] { return engine::AtlasOf(c.GetUIAtlas("CommonAtlas")) != nullptr; },
       [&] { return Count(c.atlases, "CommonAtlas"); }, [&] { c.ReleaseAtlas("CommonAtlas"); }},
      {"bgm_main", [&] { return c.CheckAudioClip("bgm_main"); },
       [&] { return c.LoadAudioClip("bgm_main"); },
       [&] { return c.GetAudioClip("bgm_main") != nullptr; },
       [&] { return Count(c.soundclips, "bgm_main"); }, [&] { c.ReleaseSound("bgm_main"); }},
      {"cheer01", [&] { return c.CheckAnimationClip("cheer01"); },
       [&] { return c.LoadAnimationClip("cheer01"); },
       [&] { return c.GetAnimationClip("cheer01") != nullptr; },
       [&] { return Count(c.animationclips, "cheer01"); }, {}},
  };
  for (const Kind& k : kinds) {
    // A check that fails must not count: if it did, the load below would bring the count to 2
    // instead of 1.
    EXPECT_FALSE(k.check()) << k.name;
    EXPECT_FALSE(k.present()) << k.name;
    ASSERT_TRUE(RunToEnd(k.load())) << k.name;
    EXPECT_TRUE(k.present()) << k.name;
    EXPECT_EQ(k.count(), 1) << k.name;
    EXPECT_TRUE(k.check()) << k.name;  // a second user
    EXPECT_EQ(k.count(), 2) << k.name;
    ASSERT_TRUE(RunToEnd(k.load())) << k.name;  // a load of a loaded name adds one
    EXPECT_EQ(k.count(), 3) << k.name;
    if (!k.release) continue;
    // From 3 references two releases leave 1, with the asset still present; the next one removes
    // the entry.
    for (int i = 0; i < 2; ++i) k.release();
    EXPECT_EQ(k.count(), 1) << k.name;
    k.release();
    EXPECT_EQ(k.count(), -1) << k.name;
    EXPECT_FALSE(k.present()) << k.name;
    k.release();  // unknown now: nothing happens
    EXPECT_EQ(k.count(), -1) << k.name;
  }
  EXPECT_EQ(cache.GetTexture("icon_sword"), nullptr);
  // The texture came out of its bundle with the image's size; the release destroyed it.
  ASSERT_TRUE(RunToEnd(cache.LoadTexture("icon_sword", true)));
  // This own reference keeps the object readable after the release, to show that it was destroyed
  // and not just forgotten.
  auto tex = cache.GetTexture("icon_sword");
  EXPECT_EQ(tex->width(), 16);
  cache.ReleaseTexture("icon_sword");
  EXPECT_TRUE(tex->destroyed());
}

TEST_F(TextureFactoryTest, ConcurrentLoadsShareOneFetch) {
  auto first = Start(cache.LoadImage("icon_sword", true));
  // False means do not wait: the routine ends while the texture is still missing, but its
  // reference is already taken, so it needs a release like the others.
  auto joinNoWait = Start(cache.LoadTexture("icon_sword", false));
  EXPECT_TRUE(joinNoWait.IsDone());  // counted, and ended at once
  auto joinWait = Start(cache.LoadTexture("icon_sword", true));
  EXPECT_EQ(cache.GetTexture("icon_sword"), nullptr);
  EXPECT_EQ(Count(cache.textures, "icon_sword"), 3);
  // Waits for the fetching load alone; the joined one must then be done by the same poll.
  ASSERT_TRUE(RunUntil([&] { return first.IsDone(); }));
  EXPECT_TRUE(cache.GetTexture("icon_sword"));
  EXPECT_TRUE(joinWait.IsDone());
  EXPECT_EQ(engine.bundles().IsStored(AsyncLoader::ASSETS_PATH + "GUI/icon_sword.vessek", 0), true);
}

TEST_F(TextureFactoryTest, FailuresRemoveOrKeepTheEntryByKind) {
  engine::log::Capture capture;
  ASSERT_TRUE(RunToEnd(cache.LoadTexture("none", true)));
  EXPECT_EQ(Count(cache.textures, "none"), -1);
  // An atlas bundle whose object carries no atlas: the diagnostic line, no entry.
  PutUpdated("GUI/atlas/plain.vessek", {TemplateSource("Plain", R"({"name": "Plain"})")});
  ASSERT_TRUE(RunToEnd(cache.LoadAtlas("Plain")));
  EXPECT_TRUE(capture.Contains("[AtlasLoadErr] Plain isdone: true  Type:template"));
  EXPECT_EQ(Count(cache.atlases, "Plain"), -1);
  EXPECT_EQ(cache.GetUIAtlas("Plain"), nullptr);

  // A failed sound stays in state 3; loads count on it until releases remove it.
  ASSERT_TRUE(RunToEnd(cache.LoadAudioClip("late_bgm")));
  EXPECT_EQ(cache.soundclips.at("late_bgm")->state, kFailed);
  EXPECT_FALSE(cache.CheckAudioClip("late_bgm"));
  // The failed entry answers at once without a new fetch and still counts, from 1 to 2, so two
  // releases are needed to remove it.
  auto quick = Start(cache.LoadAudioClip("late_bgm"));
  EXPECT_TRUE(quick.IsDone());
  EXPECT_EQ(Count(cache.soundclips, "late_bgm"), 2);
  EXPECT_EQ(cache.GetAudioClip("late_bgm"), nullptr);
  cache.ReleaseSound("late_bgm");
  cache.ReleaseSound("late_bgm");
  EXPECT_EQ(Count(cache.soundclips, "late_bgm"), -1);
  // The bundle appears after the failed entry is gone. While that entry stood, a load would have
  // ended on it without trying to fetch again.
  PutUpdated("Sound/late_bgm.vessek", {{"late_bgm", engine::AssetType::Sound, R"({"length": 3})"}});
  ASSERT_TRUE(RunToEnd(cache.LoadAudioClip("late_bgm")));
  EXPECT_EQ(cache.GetAudioClip("late_bgm")->length, 3.0f);
}

TEST_F(TextureFactoryTest, PreloadedEntriesSurviveTheirLastRelease) {
  // Marks the atlas to stay and holds no reference itself: the load makes 1 and the release 0, yet
  // the atlas can still be looked up.
  cache.PreloadAtlas("CommonAtlas");
  ASSERT_TRUE(RunToEnd(cache.LoadAtlas("CommonAtlas")));
  cache.ReleaseAtlas("CommonAtlas");
  EXPECT_EQ(Count(cache.atlases, "CommonAtlas"), 0);
  EXPECT_TRUE(cache.GetUIAtlas("CommonAtlas"));
  cache.ReleaseAtlas("CommonAtlas");  // never below zero for an entry that stays
  EXPECT_EQ(Count(cache.atlases, "CommonAtlas"), 0);
  ASSERT_TRUE(RunToEnd(cache.LoadAtlas("CommonAtlas")));
  EXPECT_EQ(Count(cache.atlases, "CommonAtlas"), 1);
}

TEST_F(TextureFactoryTest, AddTexLoadCallsEveryWaiterAfterOneLoad) {
  std::vector<std::string> calls;
  // The index is captured by value because the callbacks run after the loop has ended.
  for (int i = 0; i < 3; ++i)
    cache.AddTexLoad("icon_sword", [&, i](const std::string& n) { calls.push_back(n + std::to_string(i)); });
  // A null callback is accepted: it joins the same load and adds nothing to `calls`.
  cache.AddTexLoad("icon_sword", nullptr);
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"icon_sword0", "icon_sword1", "icon_sword2"}));
  // Four requests before the load finished share one reference, unlike the call below, which finds
  // the texture loaded and adds its own.
  EXPECT_EQ(Count(cache.textures, "icon_sword"), 1);
  // The name keeps its list, but the list is emptied, so the callbacks cannot run a second time.
  EXPECT_TRUE(cache.callbackList.at("icon_sword").empty());
  cache.AddTexLoad("icon_sword", [&](const std::string& n) { calls.push_back(n); });
  EXPECT_EQ(calls.size(), 4u);  // loaded: at once, with a reference
  EXPECT_EQ(Count(cache.textures, "icon_sword"), 2);
}

TEST_F(TextureFactoryTest, FormBackgroundsTakeOneReferenceEach) {
  std::vector<TestSprite*> sprites;
  // Three forms on one atlas must give a count of 3, one per form, so that each can release its
  // own; the fourth tries the empty name.
  for (const char* atlas : {"CommonAtlas", "CommonAtlas", "CommonAtlas", ""}) {
    engine::GameObject* bg = engine::GameObject::Create("bg");
    sprites.push_back(bg->AddComponent<TestSprite>());
    auto* form = bg->AddComponent<FormBgLoad>();
    // The fields are set before the first frame is run, as the component loads by them during the
    // frames.
    form->NeedLoadAtlasName = atlas;
    form->SpriteName = "btn_ok";
  }
  engine::log::Capture capture;
  engine.RunFrames(10, 1.0f / 30);
  EXPECT_EQ(Count(cache.atlases, "CommonAtlas"), 3);
  EXPECT_TRUE(engine::AtlasOf(sprites[0]->atlas));
  EXPECT_EQ(sprites[2]->shownSprite, "btn_ok");
  EXPECT_TRUE(sprites[2]->pixelPerfect);
  // The empty name fetches a bundle that does not exist: logged, no atlas.
  EXPECT_EQ(sprites[3]->atlas, nullptr);
  EXPECT_TRUE(capture.Contains("GUI/atlas/.vessek"));
}

// The template names the sprite to fill; the one on the component's own object is then left alone.
TEST_F(TextureFactoryTest, FormBackgroundFillsTheSpriteItsTemplateNames) {
  std::string error;
  // The "sprite" value "face" is the name of the child object, so the reference has to be resolved
  // to the copy's own child when the template is instantiated.
  auto tmpl = engine::ReadTemplate(R"({"name": "bg", "components": [{"type": "TestSprite"},
      {"type": "FormBgLoad", "NeedLoadAtlasName": "CommonAtlas", "SpriteName": "btn_ok", "sprite": "face"}],
      "children": [{"name": "face", "components": [{"type": "TestSprite"}]}]})",
                                   error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* bg = engine::Instantiate(*tmpl);
  engine.RunFrames(10, 1.0f / 30);
  auto* face = bg->transform().FindChild("face")->gameObject().GetComponent<TestSprite>();
  EXPECT_TRUE(engine::AtlasOf(face->atlas));
  EXPECT_EQ(face->shownSprite, "btn_ok");
  EXPECT_TRUE(face->pixelPerfect);
  // Both objects carry a TestSprite, so this shows that the named one replaces the default and is
  // not filled in addition to it.
  EXPECT_EQ(bg->GetComponent<TestSprite>()->atlas, nullptr);
}

}  // namespace
}  // namespace resources::testing
