// The phased loader and the window batch preloads over the real caches.
#include "resources/load_manager_ex.h"

#include "data/window_port.h"
#include "resource_fixture.h"
#include "resources/prefabs_factory.h"
#include "resources/resource_factory.h"
#include "resources/texture_factory.h"

namespace resources::testing {
namespace {

using P = PrefabsFactory;

class LoadManagerExTest : public ResourceTest {
 protected:
  // Polling is what drives the loader: IsComplete also moves on to the next phase, so running
  // frames without calling it would leave later phases unstarted.
  bool Complete(LoadManagerEx& m) {
    return RunUntil([&] { return m.IsComplete(); });
  }
  TextureFactory& tex = TextureFactory::Instance();
  PrefabsFactory& pre = PrefabsFactory::Instance();
};

TEST_F(LoadManagerExTest, KeysAndEmptyLoaders) {
  LoadManagerEx m;
  EXPECT_TRUE(m.IsComplete());
  // With nothing registered the progress is 1, not a division by zero.
  EXPECT_EQ(m.Progress(), 1.0f);
  m.Add(LoadType::GUI, "LoginUI", 0);
  // A key consists of kind and name without the phase. Had this been added, the list would have
  // grown to four phases instead of one.
  m.Add(LoadType::GUI, "LoginUI", 3);  // registered already, whatever the phase
  // The same name under another kind is a separate entry, 2:LoginUI beside 1:LoginUI.
  m.Add(LoadType::PREFAB, "LoginUI", 0);
  engine::log::Capture capture;
  m.Add(LoadType::OTHER, "x", 0);  // no load of its own: refused, so the loader can complete
  m.Add(static_cast<LoadType>(40), "x", 0);
  m.Add(LoadType::GUI, "y", -1);
  EXPECT_EQ(capture.Count("refused"), 3u);
  EXPECT_EQ(m.nameList, (std::set<std::string>{"1:LoginUI", "2:LoginUI"}));
  ASSERT_EQ(m.loadList.size(), 1u);
  EXPECT_EQ(m.loadList[0].loadList.size(), 2u);
  EXPECT_EQ(m.Progress(), 0.0f);
  m.Clear();
  EXPECT_TRUE(m.IsComplete());
  EXPECT_EQ(m.Progress(), 1.0f);
}

TEST_F(LoadManagerExTest, AssetsLoadedAlreadyCountInsideLoading) {
  ASSERT_TRUE(RunToEnd(tex.LoadAtlas("CommonAtlas")));
  ASSERT_TRUE(RunToEnd(pre.LoadPrefab(P::UIPREFAB, "LoginUI")));
  LoadManagerEx m;
  m.Add(LoadType::ATLAS, "CommonAtlas", 0);
  m.Add(LoadType::GUI, "LoginUI", 0);
  // An empty name has nothing to load and is counted as done at once.
  m.Add(LoadType::IMAGE, "", 0);
  m.Loading();
  // No frame has run since Loading, so all three were counted within the call.
  EXPECT_EQ(m.count->count, 3);
  EXPECT_TRUE(m.IsComplete());
  // One reference from the load above plus one from the loader's check makes 2.
  EXPECT_EQ(tex.atlases.at("CommonAtlas")->count, 2);  // the atlas check counted
  EXPECT_EQ(pre.prefabs[P::UIPREFAB].at("LoginUI")->count, 1);  // the template check did not
}

TEST_F(LoadManagerExTest, PhasesStartOnePollAfterAnotherWithProgressOverAll) {
  LoadManagerEx m;
  m.Add(LoadType::GUI, "LoginUI", 0);
  m.Add(LoadType::PREFAB, "missing", 0);  // fails, and counts
  m.Add(LoadType::Music, "bgm_main", 2);
  ASSERT_EQ(m.loadList.size(), 3u);
  // Using phases 0 and 2 creates an empty phase 1 between them, which the loader must step
  // through.
  EXPECT_TRUE(m.loadList[1].loadList.empty());
  m.Loading();
  ASSERT_TRUE(RunUntil([&] { return m.count->count == 2; }));
  // Progress counts entries over all phases, not phases: two of three are done, the failed one
  // included.
  EXPECT_NEAR(m.Progress(), 2.0f / 3, 1e-6);
  EXPECT_FALSE(m.IsComplete());
  // Each poll advances by one phase at most, so the empty phase 1 costs a poll of its own before
  // phase 2 starts.
  EXPECT_EQ(m.currentIndex, 1);
  EXPECT_FALSE(m.IsComplete());
  EXPECT_EQ(m.currentIndex, 2);
  EXPECT_FALSE(m.IsComplete());  // the last phase is running: no advance
  EXPECT_EQ(m.currentIndex, 2);
  ASSERT_TRUE(Complete(m));
  EXPECT_EQ(m.Progress(), 1.0f);
  EXPECT_TRUE(tex.GetAudioClip("bgm_main"));
  EXPECT_EQ(pre.GetNormalPrefab("missing"), nullptr);
}

// Makes a window build last one frame, so the loader really has to wait for it.
engine::Routine OneFrame() { co_await engine::NextFrame{}; }

// The window manager's part of the preloads: the windows it builds and the pooled copies.
class PoolWindows final : public data::WindowPort {
 public:
  engine::Routine InitUI(const std::string& name) override {
    built.push_back(name);
    return OneFrame();
  }
  // The number of copies the preload has to make for the pool, which the case checks by the size
  // of pooled.
  int CatchPreCount(const std::string&) override { return 88; }
  // Keeps the copy in g and ignores the template passed first. The copy is switched off and only
  // pointed to, not owned.
  void AddGridObj(const engine::GameObject&, engine::GameObject* g) override {
    g->SetActive(false);
    pooled.push_back(g);
  }
  std::vector<engine::GameObject*> pooled;
  std::vector<std::string> built;
};

TEST_F(LoadManagerExTest, EveryKindLoadsThroughItsCache) {
  engine::log::Capture capture;
  // The case keeps its own share of the port, so the two lists stay valid for the checks at the
  // end.
  auto windows = std::make_shared<PoolWindows>();
  data::WindowPort::Install(windows);
  std::vector<engine::GameObject*>& pooled = windows->pooled;
  std::vector<std::string>& built = windows->built;
  // The main city's scene is added to what is there.
  PutUpdated("Scene/maincity.vessek", {TemplateSource("MainCity", R"({"name": "MainCity"})")});
  // A handle answers null once its object is destroyed, so it shows whether the scene load cleared
  // what was there.
  engine::Handle<engine::GameObject> before(engine::GameObject::Create("before"));
  LoadManagerEx m;
  m.Add(LoadType::TABLE, "ConfigGlobal", 0);  // read, but no such table registered
  m.Add(LoadType::TABLE, "NoFile", 0);
  m.Add(LoadType::ROLE, "Hero_01", 0);
  m.Add(LoadType::EFFECT, "Skill/Fire#01", 0);
  m.Add(LoadType::IMAGE, "texs/character_color", 0);
  m.Add(LoadType::TEXTURE, "nopack", 0);
  m.Add(LoadType::Animation, "cheer01", 0);
  m.Add(LoadType::InitUI, "BagUI", 0);
  m.Add(LoadType::InitPre, "LoginUI", 0);
  m.Add(LoadType::MAINCITY, "MainCity", 0);
  m.Loading();
  ASSERT_TRUE(Complete(m));
  EXPECT_TRUE(m.nameList.count("9:Skill/Fire#01"));
  // The cache entry is in lower case and without the hash sign, while the loader's own key keeps
  // the name as it was given.
  EXPECT_TRUE(pre.CheckPrefab(P::EFFECT, "skill/fire01"));
  EXPECT_TRUE(pre.CheckPrefab(P::ROLE, "Hero_01"));
  EXPECT_TRUE(tex.GetTexture("texs/character_color"));
  EXPECT_TRUE(tex.GetAnimationClip("cheer01"));
  EXPECT_TRUE(capture.Contains("TABLE:ConfigGlobal not created"));
  EXPECT_TRUE(capture.Contains("TABLE:NoFile not read"));
  EXPECT_EQ(built, std::vector<std::string>{"BagUI"});
  EXPECT_TRUE(capture.Contains("scene MainCity loaded"));
  EXPECT_TRUE(before.Get());
  ASSERT_EQ(pooled.size(), 88u);
  EXPECT_EQ(pooled[0]->name(), "LoginUI");
  // The pool must get usable instances, not the template they were copied from.
  EXPECT_FALSE(pooled[87]->isTemplate());
}

// ---- window batch preloads ----

TEST_F(LoadManagerExTest, BatchesWaitForEveryLoadableEntry) {
  // An empty batch has nothing to wait for and must still end.
  ASSERT_TRUE(RunToEnd(ResourceFactory::LoadAndWait({})));
  ASSERT_TRUE(RunToEnd(tex.LoadAtlas("CommonAtlas")));
  ASSERT_TRUE(RunToEnd(pre.LoadPrefab(P::UIPREFAB, "LoginUI")));
  // All loaded already: ends in the call, one reference on the atlas, none on the template.
  auto quick = Start(ResourceFactory::LoadAndWait({{ATLAS, "CommonAtlas"}, {PREFAB, "LoginUI"}}));
  // No frame has run since the start, so nothing was waited for.
  EXPECT_TRUE(quick.IsDone());
  EXPECT_EQ(tex.atlases.at("CommonAtlas")->count, 2);
  EXPECT_EQ(pre.prefabs[P::UIPREFAB].at("LoginUI")->count, 1);

  // The same name twice joins one load; a failed load counts; SCRIPT entries are not waited for.
  auto batch = Start(ResourceFactory::LoadAndWait({{SOUND, "bgm_main"},
                                                   {SOUND, "bgm_main"},
                                                   {IMAGE, "icon_sword"},
                                                   {PACKTEX, "none"},
                                                   {ANIMATION, "cheer01"},
                                                   {EFFECT, "none"},
                                                   {SCRIPT, "LoginUI"},
                                                   {99, "x"}}));
  // Unlike the batch before it, this one has assets to load and so cannot end within the call.
  EXPECT_FALSE(batch.IsDone());
  ASSERT_TRUE(RunUntil([&] { return batch.IsDone(); }));
  // Each of the two entries takes its own reference, even though they share one load.
  EXPECT_EQ(tex.soundclips.at("bgm_main")->count, 2);
  EXPECT_TRUE(tex.GetTexture("icon_sword"));
  EXPECT_EQ(tex.GetPackedTexture("none"), nullptr);
}

}  // namespace
}  // namespace resources::testing
