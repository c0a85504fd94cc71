// The object template cache: shared loads, counts, releases, the fight release, the alternate
// look, the hero queue and the preparation of UI objects.
#include "resources/prefabs_factory.h"

#include "../core/table_rows.h"
#include "config/rows/text_tables.h"
#include "core/look.h"
#include "resource_fixture.h"
#include "resources/change_texture.h"
#include "resources/texture_factory.h"

namespace resources::testing {
namespace {

using P = PrefabsFactory;

// Runs whole loads on a live engine and then reads the cache's `prefabs` maps directly, one map
// per kind, keyed by name. A load makes or joins an entry and adds a reference, a lookup hands out
// the loaded template, and a release takes a reference back and drops the entry with its bundle at
// the last one. Loads need frames to finish, so lookups come after RunToEnd or RunUntil. Several
// tests keep a shared pointer to an entry to inspect it once the cache has let it go.
class PrefabsFactoryTest : public ResourceTest {
 protected:
  PrefabsFactory& cache = PrefabsFactory::Instance();
  // Gives -1 for a name without an entry, which keeps a removed entry apart from a count of 0.
  int Count(P::CacheType type, const std::string& name) {
    auto it = cache.prefabs[type].find(name);
    return it == cache.prefabs[type].end() ? -1 : it->second->count;
  }
  std::string Named(const std::string& name) { return R"({"name": ")" + name + R"("})"; }
};

TEST_F(PrefabsFactoryTest, TwoLoadsOfANewNameFetchOnceAndBothCount) {
  auto a = Start(cache.LoadPrefab(P::UIPREFAB, "LoginUI"));
  auto b = Start(cache.LoadPrefab(P::UIPREFAB, "LoginUI"));
  EXPECT_EQ(Count(P::UIPREFAB, "LoginUI"), 2);
  EXPECT_EQ(engine.bundles().pendingCount(), 1u);
  // Stopping as soon as either is done makes the next check strict: the load that joined must end
  // by the same poll as the one that fetched.
  ASSERT_TRUE(RunUntil([&] { return a.IsDone() || b.IsDone(); }));
  EXPECT_TRUE(a.IsDone() && b.IsDone());
  engine::GameObject* tmpl = cache.GetGUIPrefab("LoginUI");
  ASSERT_TRUE(tmpl);
  EXPECT_TRUE(tmpl->isTemplate());
  EXPECT_TRUE(cache.CheckPrefab(P::UIPREFAB, "LoginUI"));
  EXPECT_EQ(Count(P::UIPREFAB, "LoginUI"), 2);  // checks and lookups count nothing
}

TEST_F(PrefabsFactoryTest, TheLastReleaseUnloadsTheBundleWithItsTemplate) {
  ASSERT_TRUE(RunToEnd(cache.LoadPrefab(P::ROLE, "Hero_01")));
  auto entry = cache.prefabs[P::ROLE].at("Hero_01");
  ASSERT_TRUE(entry->bundle);
  ASSERT_TRUE(entry->obj);
  // This reference outlives the cache's own, so the template can still be asked whether it was
  // destroyed after the release.
  std::shared_ptr<engine::TemplateAsset> tmpl = entry->obj;
  engine::GameObject* copy = engine::Instantiate(*cache.GetRolePrefab("Hero_01"));
  cache.ReleasePrefab(P::ROLE, "Hero_01");
  EXPECT_EQ(Count(P::ROLE, "Hero_01"), -1);
  EXPECT_TRUE(entry->bundle->unloaded());
  EXPECT_TRUE(tmpl->destroyed());
  EXPECT_EQ(copy->name(), "Hero_01");  // instances are copies and stay
  cache.ReleasePrefab(P::ROLE, "Hero_01");  // unknown now: ignored
  cache.ReleasePrefab(P::MAX, "x");         // out of range: ignored
  ASSERT_TRUE(RunToEnd(cache.LoadPrefab(P::ROLE, "")));
  EXPECT_TRUE(cache.prefabs[P::ROLE].empty());
}

TEST_F(PrefabsFactoryTest, ATemplateArrivingAfterItsReleaseIsNotKeptLoaded) {
  auto load = Start(cache.LoadPrefab(P::ROLE, "Hero_01"));
  // The running load still works on this entry after the release takes it out of the map. On
  // arrival it has to leave both fields empty, or the bundle would stay loaded with no entry to
  // release it through.
  auto entry = cache.prefabs[P::ROLE].at("Hero_01");
  cache.ReleasePrefab(P::ROLE, "Hero_01");  // still loading: only removed
  EXPECT_EQ(Count(P::ROLE, "Hero_01"), -1);
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  EXPECT_EQ(entry->obj, nullptr);
  EXPECT_EQ(entry->bundle, nullptr);
  EXPECT_EQ(cache.GetRolePrefab("Hero_01"), nullptr);
}

TEST_F(PrefabsFactoryTest, FailedLoadsLeaveNoEntry) {
  engine::log::Capture capture;
  PutUpdated("Prefabs/broken.vessek", {TemplateSource("broken", R"({"name": "b", "components": [{"type": "Nope"}]})")});
  for (const char* name : {"missing", "broken"}) {
    auto a = Start(cache.LoadPrefab(P::PREFAB, name));
    auto b = Start(cache.LoadPrefab(P::PREFAB, name));
    ASSERT_TRUE(RunUntil([&] { return a.IsDone() && b.IsDone(); })) << name;
    EXPECT_EQ(Count(P::PREFAB, name), -1) << name;
    EXPECT_EQ(cache.GetNormalPrefab(name), nullptr);
  }
  // One line per name, not per load: the missing bundle logs this one, the broken template the
  // next.
  EXPECT_EQ(capture.Count("LoadAssetErr:"), 1u);
  EXPECT_EQ(capture.Count("unknown component type 'Nope'"), 1u);
}

TEST_F(PrefabsFactoryTest, AlternateLookRenamesRoleModels) {
  core::ChangeGameFlag() = true;
  PutUpdated("Role/star_hector.vessek", {TemplateSource("star_hector", Named("Star_hector"))});
  PutUpdated("Role/star_h01.vessek", {TemplateSource("star_h01", Named("Star_h01"))});
  // The first two names lead to one entry, Star_hector, which ends with 2 references; h01 becomes
  // Star_h01.
  for (const char* name : {"c0000_default_1", "x_Ferrosa", "h01"})
    ASSERT_TRUE(RunToEnd(cache.LoadPrefab(P::ROLE, name))) << name;
  EXPECT_EQ(Count(P::ROLE, "Star_hector"), 2);
  // The check takes the name as given and misses, while the lookups below rename it as the load
  // did.
  EXPECT_FALSE(cache.CheckPrefab(P::ROLE, "h01"));
  ASSERT_TRUE(cache.GetRolePrefab("h01"));
  EXPECT_EQ(cache.GetRolePrefab("h01")->name(), "Star_h01");
}

TEST_F(PrefabsFactoryTest, EffectLookupsDropHashesAndCase) {
  ASSERT_TRUE(RunToEnd(cache.LoadPrefab(P::EFFECT, "skill/fire01")));
  EXPECT_TRUE(cache.GetEffectPrefab("Skill/Fire#01"));
  // The bundle drops the "#", the asset inside keeps it.
  PutUpdated("Effect/fxhit.vessek", {TemplateSource("fx#hit", Named("Fx"))});
  // The entry is keyed by the name as given, so the check finds it and the lookup's cleaned name
  // does not.
  ASSERT_TRUE(RunToEnd(cache.LoadPrefab(P::EFFECT, "Fx#Hit")));
  EXPECT_TRUE(cache.CheckPrefab(P::EFFECT, "Fx#Hit"));
  EXPECT_EQ(cache.GetEffectPrefab("Fx#Hit"), nullptr);  // looks up "fxhit"
}

TEST_F(PrefabsFactoryTest, FightReleaseDropsKindsByThreshold) {
  engine::log::Capture capture;
  // Adds n finished entries, n0 upwards, without loading anything. They have no bundle, and their
  // count of 3 shows that the fight release also drops entries still referenced.
  auto fill = [&](P::CacheType type, int n) {
    for (int i = 0; i < n; ++i) {
      auto e = std::make_shared<P::CachedPre>();
      e->state = kLoaded;
      e->count = 3;
      cache.prefabs[type]["n" + std::to_string(i)] = e;
    }
  };
  fill(P::EFFECT, 99);
  fill(P::ROLE, 50);
  fill(P::MOVIE, 1);
  fill(P::UIPREFAB, 2);
  ASSERT_TRUE(RunToEnd(cache.LoadPrefab(P::MODEL, "hero_01")));  // no bundle of that folder
  cache.ReleaseFightPrefab();
  EXPECT_EQ(cache.prefabs[P::EFFECT].size(), 99u);
  EXPECT_TRUE(cache.prefabs[P::ROLE].empty());
  EXPECT_TRUE(cache.prefabs[P::MOVIE].empty());
  EXPECT_EQ(cache.prefabs[P::UIPREFAB].size(), 2u);
  // 50 roles and 1 movie make 51 lines, as none of them has a bundle to unload.
  EXPECT_EQ(capture.Count("bundle is null"), 51u);
  // Writes n0 to n98 again and adds n99, which brings the map to exactly 100.
  fill(P::EFFECT, 100);
  cache.ReleaseFightPrefab();
  EXPECT_TRUE(cache.prefabs[P::EFFECT].empty());
}

TEST_F(PrefabsFactoryTest, HeroQueueLoadsOneAtATimeInOrder) {
  auto* host = engine::GameObject::Create("GUIPool");
  // This component is now the instance, so the test uses `owned`; the fixture bound `cache` before
  // it existed.
  PrefabsFactory* owned = host->AddComponent<PrefabsFactory>();
  ASSERT_EQ(&PrefabsFactory::Instance(), owned);
  std::vector<std::string> done;
  for (const char* name : {"Hero_01", "nobody", "Hero_01"})
    owned->AddHeroLoad(name, [&](const std::string& n) {
      // A plus means the template was there when the callback ran. The unknown name gets its call
      // too, so it does not block the item behind it.
      done.push_back(n + (owned->GetRolePrefab(n) ? "+" : "-"));
      EXPECT_FALSE(owned->startLoadHero);
    });
  engine.StepFrame(1.0f / 30);
  EXPECT_FALSE(owned->startLoadHero);
  ASSERT_TRUE(RunUntil([&] { return done.size() == 3; }));
  EXPECT_EQ(done, (std::vector<std::string>{"Hero_01+", "nobody-", "Hero_01+"}));
  // Queued twice but counted once: the queue takes no further reference for a loaded name, so one
  // release drops the entry.
  EXPECT_EQ(owned->prefabs[P::ROLE].at("Hero_01")->count, 1);  // the later item found it loaded
}

TEST_F(PrefabsFactoryTest, PreparingAUIObjectLoadsEachAtlasOnceAndFillsItsLabels) {
  // Row 12 is the one row loaded, so FontLab_12 alone has a text to take.
  core::testing::LoadRows<DataTables::ConfigUIText>({{{"id", {"12"}}, {"text", {"Start"}}}});
  std::string sprites;
  // Five sprites name the same atlas, and they are inactive, so the preparation has to reach
  // inactive children as well.
  for (int i = 0; i < 5; ++i)
    sprites += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) +
               R"(", "active": false, "components": [{"type": "TestSprite", "atlas": "CommonAtlas", "sprite": "btn_ok"}]})";
  PutUpdated("GUI/prefabs/bagui.vessek",
             {TemplateSource("bagui", R"({"name": "BagUI", "children": [)" + sprites + R"(,
       {"name": "FontLab_12", "components": [{"type": "TestLabel", "text": "x"}]},
       {"name": "fontlab_99", "components": [{"type": "TestLabel", "text": "kept"}]},
       {"name": "FontLab_abc", "components": [{"type": "TestLabel", "text": "kept"}]},
       {"name": "pic", "components": [{"type": "TestTexture"}, {"type": "ChangeTexture", "changeImageName": "icon_sword"}]}]})")});
  ASSERT_TRUE(RunToEnd(cache.LoadPrefab(P::UIPREFAB, "BagUI")));
  engine::GameObject* go = engine::Instantiate(*cache.GetGUIPrefab("BagUI"));
  engine::GameObject* seen = nullptr;
  ASSERT_TRUE(RunToEnd(cache.LoadGUIPrefabAssets(go, [&](engine::GameObject* g) { seen = g; })));
  EXPECT_EQ(seen, go);
  EXPECT_EQ(TextureFactory::Instance().atlases.at("CommonAtlas")->count, 1);
  for (auto* s : go->GetComponentsInChildren<TestSprite>(true)) {
    EXPECT_TRUE(engine::AtlasOf(s->atlas));
    EXPECT_EQ(s->shownSprite, "btn_ok");
    EXPECT_FALSE(s->hidden);
  }
  auto labels = go->GetComponentsInChildren<TestLabel>(true);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0]->text, "Start");
  EXPECT_EQ(labels[1]->text, "kept");
  EXPECT_EQ(labels[2]->text, "kept");
  // The texture swap got its own material copy and its picture.
  ASSERT_TRUE(RunUntil([&] { return go->GetComponentInChildren<TestTexture>()->mainTexture != nullptr; }));
  // The template itself was not touched.
  EXPECT_EQ(cache.GetGUIPrefab("BagUI")->GetComponentInChildren<TestSprite>(true)->atlas, nullptr);
}

}  // namespace
}  // namespace resources::testing
