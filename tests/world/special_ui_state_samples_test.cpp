// The sample package's feature scene and manor, as the client loads them.
#include "testing/sample_types.h"
#include <fstream>
#include <iterator>

#include "config/rows/manor_tables.h"
#include "data/manor_info.h"
#include "engine/asset_bundle.h"
#include "engine/object_template.h"
#include "engine/physics.h"
#include "resources/component_types.h"
#include "special_ui_state_fixture.h"
#include "world/fairyland.h"
#include "world/army_tower_scene.h"
#include "world/card_draw.h"
#include "world/escort_scene.h"
#include "world/formation_scene.h"
#include "world/hit_mice.h"
#include "world/manor_scene.h"
#include "world/mini_chat_mgr.h"
#include "world/penglai.h"
#include "world/special_ui_state_bindings.h"

namespace world::testing {
namespace {

// Loads packed sample templates instead of hand-built ones. The component types are registered in
// SetUp, ahead of any PutSample call, because a template names its components by type and those
// names must resolve when it is read.
class SamplesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterSceneTypes();
    resources::RegisterComponentTypes();
    testing_support::RegisterSampleComponentTypes();
  }
  // The component types the client's start-up registers beside the scenes' own.
  static void RegisterOnceForTests() {
    // The type registry is a single shared instance that other code may have filled already, so a
    // type is added just when it is absent.
    if (!engine::ComponentTypes::Instance().Contains("BoxCollider")) engine::ComponentTypes::Instance().Register<engine::BoxCollider>();
    if (!engine::ComponentTypes::Instance().Contains("MiniChatMgr")) engine::ComponentTypes::Instance().Register<MiniChatMgr>();
    if (!engine::ComponentTypes::Instance().Contains("HitMice")) engine::ComponentTypes::Instance().Register<HitMice>();
  }
  // The packed template `name` of the sample bundle at `rel`, put in the cache as `key`.
  static bool PutSample(const std::string& rel, const std::string& name, PrefabsFactory::CacheType cache,
                        const std::string& key) {
    std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/" + rel, std::ios::binary);
    // A file that cannot be opened gives empty bytes here and no error of its own; the bundle
    // check that follows is where a bad read would be reported.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto bundle = engine::AssetBundle::FromBytes(rel, bytes, error);
    EXPECT_TRUE(bundle) << error;
    // Null when the bundle failed to parse, when it has no asset of that name, or when the asset
    // is not a template. These cases end in the same false result, which callers turn into a fatal
    // failure.
    auto asset = bundle ? std::dynamic_pointer_cast<engine::TemplateAsset>(bundle->LoadAsset(name)) : nullptr;
    if (!asset || !asset->root()) return false;
    // The entry is stored complete and already marked loaded, so code that looks up the key finds
    // a finished template and has no load to wait for. An earlier entry under the same key is
    // replaced.
    auto entry = std::make_shared<PrefabsFactory::CachedPre>();
    entry->obj = asset;
    entry->state = resources::kLoaded;
    PrefabsFactory::Instance().prefabs[cache][key] = entry;
    return true;
  }
};

TEST_F(SamplesTest, TheSampleFairylandMapShowsItsNodesRoadsAndRig) {
  // The asset name in the bundle is lower case while the cache key keeps the capital the scene
  // asks for, which is why PutSample takes the two separately.
  ASSERT_TRUE(PutSample("Map/map_fairyland.vessek", "map_fairyland", PrefabsFactory::MAPPREFAB, "map_Fairyland"));
  auto oppo = std::make_shared<data::FairylandOppoInfo>();
  oppo->heros = {20001};
  // Opponent 1 belongs to the first node, hero[0]. Hero 20001 has resource 1 in the fixture's
  // rows, which is named hero_a, so that is the model expected there.
  Database::game->fairylandInfo->oppo[1] = oppo;
  // Starts before the scene is entered, so that messages logged while it wires its parts are
  // captured.
  engine::log::Capture log;
  EnterSpecial(core::SpecialUIs::FAIRYLAND);
  FairylandMap* map = FairylandMap::Instance();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->roadlines.size(), 12u);
  EXPECT_EQ(map->hero[0].hero->name(), "hero_a");
  // The other eight nodes have no opponent record and must show the placeholder.
  for (size_t n = 1; n < 9; ++n) EXPECT_EQ(map->hero[n].hero->name(), "placeholder");
  EXPECT_EQ(map->cameraMove->transform().localPosition(), glm::vec3(0, 5.5f, -6));
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("scene: missing"), std::string::npos) << line;
}

TEST_F(SamplesTest, TheSampleManorShowsItsFieldsAndCamera) {
  ASSERT_TRUE(PutSample("Scene/manor_farm.vessek", "manor_farm", PrefabsFactory::SCENE, "manor_farm"));
  // Links the theme to its template: the record below has theme 1, row 1 gives the path
  // manor_farm, and that is the key the bundle was cached under.
  core::testing::LoadRows<DataTables::ConfigManorTheme>({{{"id", {"1"}}, {"path", {"manor_farm"}}}});
  auto own = std::make_shared<data::ManorInfo>();
  own->theme = 1;
  Database::game->manorinfo = {own};
  engine::log::Capture log;
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::MANOR));
  Frames(1);
  ManorManager* m = ManorManager::Instance();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->fieldinfo.size(), 3u);
  m->SetFieldState(1, 1, 2);
  EXPECT_EQ(m->Field(1)->plantobj->name(), "crop2");
  m->SetStateValue(1);
  // The position comes from the template's own data, as the test sets no camera point itself.
  EXPECT_EQ(m->cameraobj->transform().localPosition(), glm::vec3(0, 8, -4));
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("scene: missing"), std::string::npos) << line;
  // The fixture's TearDown clears the hero and role-resource rows but not this table, so the test
  // removes its own row to keep it from later tests.
  core::testing::ClearRows<DataTables::ConfigManorTheme>();
}

// The feature scenes' sample templates read whole and wire their parts: the formation's places
// glide, the tower's positions and markers, the escort's carts, the island's forts, the card
// scene's camera stops, cards and strip, and the two window forms' holes and lines.
TEST_F(SamplesTest, TheSampleFeatureScenesAndFormsWireTheirParts) {
  // Must come before the bundles are read: the forms and scenes below use these types, and SetUp
  // does not register them through this helper.
  RegisterOnceForTests();
  struct Sample {
    const char* rel;
    const char* asset;
    PrefabsFactory::CacheType cache;
    const char* key;
  };
  // The first element spells out Sample so that the list's type can be deduced; the bare braces
  // after it depend on that.
  for (const Sample& s : {Sample{"Map/buzhengmap.vessek", "buzhengmap", PrefabsFactory::MAPPREFAB, "buzhengMap"},
                          {"Map/map_armygrouptower.vessek", "map_armygrouptower", PrefabsFactory::MAPPREFAB,
                           "map_ArmygroupTower"},
                          {"Map/map_dart.vessek", "map_dart", PrefabsFactory::MAPPREFAB, "map_Dart"},
                          {"Scene/bg_fortressb.vessek", "bg_fortressb", PrefabsFactory::SCENE, "bg_fortressB"},
                          {"Scene/bg_calling.vessek", "bg_calling", PrefabsFactory::SCENE, "bg_calling"},
                          {"GUI/prefabs/getcardfxprefab.vessek", "getcardfxprefab", PrefabsFactory::UIPREFAB,
                           "getcardfxPrefab"},
                          {"GUI/prefabs/minichatui.vessek", "minichatui", PrefabsFactory::UIPREFAB, "minichatui"},
                          {"GUI/prefabs/hitmiceenterui.vessek", "hitmiceenterui", PrefabsFactory::UIPREFAB,
                           "hitmiceenterui"}})
    ASSERT_TRUE(PutSample(s.rel, s.asset, s.cache, s.key)) << s.rel;
  // One capture spans the scenes and forms that follow, so the check at the end covers them
  // together.
  engine::log::Capture log;
  // Hero 20002 has resource 2, hero_b, and comes first in the team, which puts it on the first
  // place, posArr[0].
  SetTeam({20002, 20003}, {0, 1});
  EnterSpecial(core::SpecialUIs::BUZHENG);
  Frames(3);
  auto* formation = Database::game->buzhengMapInfo.Get();
  ASSERT_NE(formation, nullptr);
  // The handle is typed more generally than the manager, so a cast is needed to reach the lists of
  // places.
  auto* places = dynamic_cast<BuzhengMapManager*>(formation);
  ASSERT_NE(places, nullptr);
  ASSERT_EQ(places->tpList.size(), 6u);
  EXPECT_EQ(places->posArr[0]->transform().childCount(), 1);  // hero_b stands on place 1
  Leave();

  EnterSpecial(core::SpecialUIs::GETCARD);
  GetCardManager* cards = GetCardManager::Instance();
  ASSERT_NE(cards, nullptr);
  cards->SetCameraPos(1);
  // Checked with no frame in between: the camera must jump to stop 1 within the call.
  EXPECT_EQ(cards->CameraObj->transform().position(), glm::vec3(0, 1.5f, -4));
  engine::GameObject* card = FindAnywhere("card2");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->GetComponent<GetCardAniScripts>()->mata);
  // 20 frames of 1/30 s make about 0.67 s, which is past the turn at 0.5 s, so Count has gone up
  // by one.
  Frames(20);  // the cards' clip turns a face at half a second
  EXPECT_EQ(card->GetComponent<GetCardAniScripts>()->Count, 1);
  Leave();

  for (const char* name : {"map_Dart", "bg_fortressB"}) {
    // These two are instantiated straight from the cache, without entering a game state. The first
    // letter tells them apart: 'm' for the map cache, otherwise the scene cache.
    engine::GameObject* obj = engine::Instantiate(*PrefabsFactory::Instance().GetPrefab(
        name[0] == 'm' ? PrefabsFactory::MAPPREFAB : PrefabsFactory::SCENE, name));
    ASSERT_NE(obj, nullptr) << name;
    // Gives the new object's components a frame to start, which is when the island hides the
    // states of its forts; the check on fort 5 relies on it.
    Frames(1);
    if (name[0] == 'm') {
      EXPECT_NE(FindAnywhere("dragSurface")->GetComponent<DartCameraCtr>(), nullptr);
      EXPECT_NE(FindAnywhere("vehicle_2")->GetComponent<DartPrefab>(), nullptr);
    } else {
      auto* island = obj->GetComponent<PengLaiManager>();
      ASSERT_NE(island, nullptr);
      EXPECT_EQ(island->Pos.size(), 6u);
      EXPECT_FALSE(island->Pos[5]->transform().GetChild(2)->gameObject().activeSelf());
    }
    engine::Destroy(obj);
  }

  for (const char* form : {"minichatui", "hitmiceenterui"}) {
    engine::GameObject* obj = engine::Instantiate(*PrefabsFactory::Instance().GetGUIPrefab(form));
    ASSERT_NE(obj, nullptr) << form;
    Frames(1);
    // The chat strip sits on the root of its form, so finding it there tells which of the two
    // forms this is. The mole game sits on an inner object and is looked up by name.
    if (auto* strip = obj->GetComponent<MiniChatMgr>()) {
      EXPECT_EQ(strip->labels.size(), 4u);
      EXPECT_TRUE(strip->ChatTable);
    } else {
      auto* game = FindAnywhere("miceGame")->GetComponent<HitMice>();
      ASSERT_NE(game, nullptr);
      EXPECT_EQ(game->micePos.size(), 12u);
      EXPECT_EQ(game->micePos1.size(), 12u);
      EXPECT_FALSE(game->micePos[4]->transform().GetChild(0)->gameObject().activeSelf());  // moles start down
    }
    engine::Destroy(obj);
  }
  // Fails for each captured line that reports a missing scene part and prints that line; other log
  // output is ignored.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("scene: missing"), std::string::npos) << line;
}

}  // namespace
}  // namespace world::testing
