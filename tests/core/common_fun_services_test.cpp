// The hub services that scripts call: feature gates and window jumps, stories and fight holds,
// scene objects and the alternate look, the clipboard.
#include <gtest/gtest.h>

#include <set>

#include "config/rows/guild_tables.h"
#include "config/rows/shop_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "config/rows/text_tables.h"
#include "data/guild_info.h"
#include "data/player_info.h"
#include "data/player_records.h"
#include "data/team_mode_info.h"
#include "game_fixture.h"
#include "net/senders/message_send.h"
#include "proto/Box.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Shop.pb.h"
#include "core/script_bindings.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/renderers.h"
#include "engine/widget_slots.h"
#include "platform/clipboard.h"
#include "script/state.h"
#include "toolkit/widgets.h"
#include "testing/request_tap.h"
#include "table_rows.h"

namespace core::testing {
namespace {

class HubServicesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // player() dereferences the game data, so this call has to come before the three values below.
    // They form the baseline that the tests compare with their thresholds.
    Database::OnEnterGame();
    player().level = 10;
    player().CurDungeonID = 100;
    player().curTaskID = 50;
  }
  void TearDown() override {
    // Loaded rows are shared between tests, so every table that a test here may fill is emptied
    // before the next one starts.
    ClearRows<DataTables::ConfigSystemOpen>();
    ClearRows<DataTables::ConfigShopGroup>();
    ClearRows<DataTables::ConfigGuildOffice>();
    ClearRows<DataTables::ConfigFriendHeat>();
    ClearRows<DataTables::ConfigStory>();
    ClearRows<DataTables::ConfigText>();
    platform::ResetClipboardForTests();
    GameTest::TearDown();
  }
  data::PlayerInfo& player() { return *Database::game->player; }
  CommonFunManager& hub() { return CommonFunManager::Instance(); }
};

TEST_F(HubServicesTest, FeatureGateByLevelDungeonAndTask) {
  // The baseline player meets row 1 exactly on all three conditions. Row 2 fails on both level and
  // dungeon, and row 3 passes on level but fails on dungeon 101.
  LoadRows<DataTables::ConfigSystemOpen>({
      {{"id", {"1"}}, {"open", {"10"}}, {"dunid", {"100"}}, {"taskid", {"50"}}},
      {{"id", {"2"}}, {"open", {"12"}}, {"dunid", {"999"}}, {"taskid", {"0"}}},
      {{"id", {"3"}}, {"open", {"5"}}, {"dunid", {"101"}}, {"taskid", {"0"}}},
  });
  // Zeroed first, so that the 12 read below can only come from the refused call.
  Database::game->PlayerNeedLevel = 0;
  EXPECT_TRUE(hub().OpenUIbyID(1, true));  // all three exactly equal
  EXPECT_FALSE(hub().OpenUIbyID(2, false));
  EXPECT_EQ(Database::game->PlayerNeedLevel, 12);  // stored though the dungeon fails too
  EXPECT_FALSE(hub().OpenUIbyID(3, false));
  EXPECT_EQ(Database::game->PlayerNeedLevel, 12);  // a passed level test leaves it
  EXPECT_FALSE(hub().OpenUIbyID(404, false));      // no row: closed
}

TEST_F(HubServicesTest, ShopGateComparesWithOparam) {
  // The threshold is oparam, not open: level 10 is refused although open is 1, and level 11
  // passes. As with the feature gate, the refused call stores the level that was needed.
  LoadRows<DataTables::ConfigShopGroup>({{{"id", {"7"}}, {"open", {"1"}}, {"oparam", {"11"}}}});
  EXPECT_FALSE(hub().CheckShopOpen(7));
  EXPECT_EQ(Database::game->PlayerNeedLevel, 11);
  player().level = 11;
  EXPECT_TRUE(hub().CheckShopOpen(7));
}

TEST_F(HubServicesTest, GuildPostAndStateBits) {
  LoadRows<DataTables::ConfigGuildOffice>({{{"id", {"1"}}, {"openActivity", {"1"}}},
                                          {{"id", {"2"}}, {"openActivity", {"0"}}}});
  player().pid = 42;
  auto member = std::make_shared<data::GuildMember>();
  member->job = 1;
  // The member is filed under the player's own pid, which is how the check finds the player's job.
  Database::game->myguildInfo->guildMember[42] = member;
  // The argument names the right that is asked for, and the job picks the row: job 1 has
  // openActivity set and passes for 3 but not for 1, while job 2 has it at 0 and is refused.
  EXPECT_TRUE(hub().CheckGuildPost(3));
  EXPECT_FALSE(hub().CheckGuildPost(1));
  member->job = 2;
  EXPECT_FALSE(hub().CheckGuildPost(3));

  // Bits 1 and 31 are on. Index 31 is still answered with false because the masked word is
  // negative, and 33 wraps round to bit 1 and is true.
  player().state = int32_t(0x80000002u);
  EXPECT_FALSE(hub().CheckGameState(31));
  EXPECT_TRUE(hub().CheckGameState(33));
  EXPECT_TRUE(hub().CheckGameState(1));
  EXPECT_FALSE(hub().CheckGameState(0));
}

TEST_F(HubServicesTest, StaminaShortageOffersTheFirstItemElseTheShop) {
  std::vector<std::string> shop;
  // Outgoing requests are noted as text, and messages of other types are ignored because the cast
  // gives null for them.
  testing_support::TapRequests([&](const google::protobuf::Message& m) {
    if (auto* r = dynamic_cast<const protobuf::PBShopHomeRequest*>(&m))
      shop.push_back(std::to_string(r->shop()) + "/" + std::to_string(r->type()));
  });
  auto& props = Database::game->bagInfo->allPropInfo;
  // The higher id goes in first, so the offer of 10101 below does not follow the order of
  // insertion.
  props[10102] = std::make_shared<protobuf::PBItemInfo>();
  props[10101] = std::make_shared<protobuf::PBItemInfo>();
  hub().UseVitItem();
  EXPECT_EQ(Take(), (std::vector<std::string>{"open PackUI_BatchUseItemCountUI",
                                              "call PackUI_BatchUseItemCountUI.SetUseItem 10101"}));
  // With neither item in the bag the hub sets TiOrNai and asks the server for shop 90 instead of
  // offering an item.
  props.clear();
  hub().UseVitItem();
  EXPECT_EQ(Database::game->TiOrNai, 1);
  EXPECT_EQ(shop, std::vector<std::string>{"90/0"});
}

TEST_F(HubServicesTest, WindowJumps) {
  std::vector<std::string> requests;
  testing_support::TapRequests([&](const google::protobuf::Message& m) {
    if (auto* r = dynamic_cast<const protobuf::PBBoxHomeRequest*>(&m)) requests.push_back("box " + std::to_string(r->type()));
    if (auto* r = dynamic_cast<const protobuf::PBGuildListRequest*>(&m))
      requests.push_back("guilds " + std::to_string(r->gid()) + " " + std::to_string(r->page()));
  });
  struct Case {
    std::string name;
    int32_t guild;
    std::vector<std::string> opened;
  };
  // The name "0" means no jump. The guild windows are swapped to fit the player: someone in guild
  // 5 who asks to create one gets GuildUI, and someone without a guild who asks for GuildUI gets
  // the creation window. Names are matched by exact case, so "getcardui" is opened as it is given.
  for (const Case& c : {Case{"0", 0, {}}, Case{"GetCardUI", 0, {"open WaitingUI"}},
                        Case{"Guild_CreatUI", 5, {"open GuildUI"}}, Case{"GuildUI", 0, {"open Guild_CreatUI"}},
                        Case{"getcardui", 0, {"open getcardui"}}, Case{"VanityUI", 0, {"open VanityUI"}}}) {
    player().guiId = c.guild;
    hub().OpenWindowToJump(c.name);
    EXPECT_EQ(Take(), c.opened) << c.name;
  }
  // All six jumps together send two requests. GetCardUI opens only the waiting window and leaves
  // its own name in waitingState.
  EXPECT_EQ(requests, (std::vector<std::string>{"box -1", "guilds -1 1"}));
  EXPECT_EQ(Database::game->waitingState, "GetCardUI");
  // A non-zero mid turns the same jump into the map window.
  Database::game->min->mid = 3;
  hub().OpenWindowToJump("VanityUI");
  EXPECT_EQ(Take(), std::vector<std::string>{"open VanityUI_MapUI"});
}

TEST_F(HubServicesTest, FriendshipLevelAndNextThreshold) {
  LoadRows<DataTables::ConfigFriendHeat>({{{"id", {"1"}}, {"level", {"1"}}, {"upExp", {"0"}}},
                                          {{"id", {"2"}}, {"level", {"2"}}, {"upExp", {"100"}}},
                                          {{"id", {"3"}}, {"level", {"3"}}, {"upExp", {"300"}}}});
  // The result is the level followed by the experience at which the next level starts. Values
  // below zero stay at level 1. At the top level there is no next row, so its own threshold of 300
  // is repeated.
  EXPECT_EQ(hub().GetFriendRelationInfo(-5), (std::vector<int32_t>{1, 100}));
  EXPECT_EQ(hub().GetFriendRelationInfo(150), (std::vector<int32_t>{2, 300}));
  EXPECT_EQ(hub().GetFriendRelationInfo(999), (std::vector<int32_t>{3, 300}));
}

TEST_F(HubServicesTest, StoriesHoldTheFightOnlyInFightStates) {
  LoadRows<DataTables::ConfigStory>({{{"id", {"10"}}, {"type", {"0"}}},
                                     {{"id", {"11"}}, {"type", {"1"}}, {"param", {"CG_01"}}}});
  // The fight view, the cutscene player and the window recorder below all write to this one list,
  // so the order of calls across the three can be checked.
  std::vector<std::string> holds;
  FightViewPort::Install(std::make_shared<testing_support::FightViewRecorder>(holds));
  auto player = std::make_shared<testing_support::CutsceneRecorder>(holds);
  CutscenePort::Install(player);
  struct ShowRecorder : testing_support::WindowRecorder {
    ShowRecorder(std::vector<std::string>& calls, std::vector<std::string>& holds)
        : WindowRecorder(calls, "open close call record"), holds(holds) {}
    void ShowWindow(const std::string& w) override { holds.push_back("show " + w); }
    std::vector<std::string>& holds;
  };
  data::WindowPort::Install(std::make_shared<ShowRecorder>(calls, holds));
  GameManager& gm = Start();
  engine::Time& time = engine::Time::Current();

  gm.ChangeState(GameStatus::HOME);
  // A scale other than 1 makes a wrongly applied hold visible, since holding the fight would set
  // it to 1.
  time.SetTimeScale(2);
  hub().OpenStory(404, 0, 0);  // no row: nothing at all
  hub().OpenStory(10, 0, 1);
  EXPECT_EQ(time.timeScale(), 2);
  EXPECT_TRUE(holds.empty());
  EXPECT_TRUE(Called("call TalkUI.ShowTalkwords 10 1"));

  // In battle the running scale of 2 is saved in fightTimeScale before the clock goes to 1, and
  // the final close puts it back.
  gm.ChangeState(GameStatus::BATTLE);
  hub().OpenStory(10, 0, 0);
  EXPECT_EQ(time.timeScale(), 1);
  EXPECT_EQ(hub().fightTimeScale, 2);
  player->playing = true;
  // Changed between the two stories on purpose: if the second one saved the scale again,
  // fightTimeScale would become 1.5 and the fight would resume at the wrong speed.
  time.SetTimeScale(1.5f);
  hub().OpenStory(11, 5, 0);  // a cutscene: the saved scale survives, no talk task recorded
  EXPECT_EQ(hub().fightTimeScale, 2);
  EXPECT_TRUE(hub().gameSettingInfo->TalkTaskIDList.empty());
  hub().TalkUICloseCheck();  // resumes the cutscene, the fight stays held
  player->playing = false;
  Database::game->CurrentFightTypeEnum = data::FightType::CREATEPLAYER;
  hub().TalkUICloseCheck();
  EXPECT_EQ(time.timeScale(), 2);
  // The resume belongs to the first close check, made while the cutscene was playing, and the
  // release to the second. No "show" entry may appear in between.
  EXPECT_EQ(holds, (std::vector<std::string>{"hold", "hold", "movie CG_01", "resume", "release"}));

  holds.clear();
  gm.ChangeState(GameStatus::ARENA);
  // ARENA is not one of the states that stories hold, so the same request has no effect there.
  hub().ChangeFightState(1);
  EXPECT_TRUE(holds.empty());
}

TEST_F(HubServicesTest, LayerChangesKeepEffectsOnEffectLayers) {
  engine::GameObject* actor = engine::GameObject::Create("actor");
  actor->SetLayer(12);
  engine::GameObject* effect = actor->CreateChild("fx");
  effect->SetLayer(13);
  // The last argument is a layer to leave alone, and -1 matches none. The child starts on layer
  // 13, an effect layer, so for target 15 it goes to 16 rather than 15, and for target 12 back to
  // 13.
  hub().ChangeLayerIncludeChildren(actor, 15, -1);
  EXPECT_EQ(actor->layer(), 15);
  EXPECT_EQ(effect->layer(), 16);
  hub().ChangeLayerIncludeChildren(actor, 12, -1);
  EXPECT_EQ(actor->layer(), 12);
  EXPECT_EQ(effect->layer(), 13);
  // Target 8 has no effect layer beside it, so the child lands on 8 itself.
  hub().ChangeLayerIncludeChildren(actor, 8, 12);  // exempt root, its child still moves
  EXPECT_EQ(actor->layer(), 12);
  EXPECT_EQ(effect->layer(), 8);
  // A null object has to be accepted without a crash, which is all this call checks.
  hub().ChangeLayerIncludeChildren(nullptr, 8, -1);
}

TEST_F(HubServicesTest, TheStoryLayerRebindsAnchorsToTheCutsceneUiCamera) {
  engine::GameObject* label = engine::GameObject::Create("talker");
  auto* anchor = label->AddComponent<toolkit::Anchor>();
  // A near match in the name, to show that the camera is not found by prefix.
  engine::GameObject* other = engine::GameObject::Create("CGUICam2");
  other->AddComponent<engine::Camera>();
  hub().ChangeLayerIncludeChildren(label, 21, -1);
  EXPECT_EQ(label->layer(), 21);
  EXPECT_EQ(anchor->uiCamera.Get(), nullptr);  // no camera of exactly that name
  engine::GameObject* cam = engine::GameObject::Create("CGUICam");
  cam->AddComponent<engine::Camera>();
  // The search runs again on every move to layer 21, so a camera created after the first move is
  // picked up by the second.
  hub().ChangeLayerIncludeChildren(label, 21, -1);
  EXPECT_EQ(anchor->uiCamera.Get(), cam);
  hub().ChangeLayerIncludeChildren(label, 8, -1);
  EXPECT_EQ(anchor->uiCamera.Get(), cam);  // other targets leave the anchor alone
}

TEST_F(HubServicesTest, BatchCopiesLoadEachAtlasOnceAndReportInOrder) {
  std::vector<std::string> loads;
  std::set<std::string> held;
  // A texture cache whose loads take a frame each.
  struct Atlases final : AssetPort {
    Atlases(std::vector<std::string>& loads, std::set<std::string>& held) : loads(loads), held(held) {}
    bool CheckAtlas(const std::string& name) override { return held.count(name) > 0; }
    // The name is taken by value because the coroutine still needs it after the wait, when the
    // caller's string may be gone.
    engine::Routine LoadAtlas(std::string name) override {
      // Noted before the wait, so a second request for an atlas that is still loading would show
      // up as a duplicate entry.
      loads.push_back(name);
      co_await engine::NextFrame{};
      held.insert(name);
    }
    std::vector<std::string>& loads;
    std::set<std::string>& held;
  };
  AssetPort::Install(std::make_shared<Atlases>(loads, held));
  GameManager& gm = Start();
  (void)gm;
  engine::GameObject* tpl = engine::GameObject::Create("card");
  // Two of the three sprites share an atlas. Three copies make nine sprites in all, yet only two
  // loads are expected.
  for (const char* atlas : {"A", "A", "B"}) {
    auto* sprite = tpl->CreateChild("icon")->AddComponent<toolkit::Sprite>();
    sprite->loadAtlas = atlas;
    sprite->loadSprite = std::string(atlas) + "_1";
  }
  tpl->transform().GetChild(2)->gameObject().SetActive(false);  // inactive sprites load too
  std::vector<std::pair<int32_t, engine::GameObject*>> reported;
  const auto copies = hub().CreatePrefabEx(tpl, {"x", "y", "z"}, [&](int32_t i, engine::GameObject* copy) {
    reported.emplace_back(i, copy);
  });
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_TRUE(reported.empty());  // the first copy waits for its atlases
  // Each of the two loads takes a frame, and the rest leave room for the three copies to be
  // reported.
  engine_.RunFrames(5, 1.0f / 30);
  EXPECT_EQ(loads, (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(reported.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    // The reported index starts at 1, while the returned list is indexed from 0.
    EXPECT_EQ(reported[size_t(i)], std::make_pair(i + 1, copies[size_t(i)]));
    EXPECT_EQ(copies[size_t(i)]->layer(), 8);
  }
  // Passing true includes inactive objects. Without it the switched-off third sprite would be
  // missed here.
  for (auto* sprite : copies[2]->GetComponentsInChildren<toolkit::Sprite>(true)) {
    EXPECT_FALSE(sprite->asyncHide);
    EXPECT_EQ(sprite->spriteName, sprite->loadAtlas + "_1");
  }
  // A batch whose number is not the current one does nothing.
  reported.clear();
  gm.StartCoroutine(hub().AsyncInitPrefabEx({engine::Handle<engine::GameObject>(copies[0])},
                                            [&](int32_t i, engine::GameObject* c) { reported.emplace_back(i, c); }, 2));
  engine_.RunFrames(2, 1.0f / 30);
  EXPECT_TRUE(reported.empty());
}

// A sprite animation as the toolkit would have it.
struct FlipBook : engine::Cloneable<FlipBook>, engine::ISpriteAnimationSlot {
  void Describe(engine::Fields& f) { f.Name("FlipBook"); }
  void RebuildSpriteList() override {}
};

TEST_F(HubServicesTest, ColoursAndSpriteAnimationsOfActiveWidgets) {
  engine::GameObject* root = engine::GameObject::Create("panel");
  auto* label = root->CreateChild("name")->AddComponent<toolkit::Label>();
  engine::GameObject* hidden = root->CreateChild("hidden");
  auto* hiddenSprite = hidden->AddComponent<toolkit::Sprite>();
  auto* hiddenBook = hidden->AddComponent<FlipBook>();
  hidden->SetActive(false);
  auto* book = root->CreateChild("book")->AddComponent<FlipBook>();
  // Only active widgets are reached: the label turns opaque black, while the sprite under the
  // hidden object keeps its default colour.
  hub().SetColor(root);
  EXPECT_EQ(label->color, (toolkit::Color{0, 0, 0, 1}));
  EXPECT_EQ(hiddenSprite->color, toolkit::Color{});
  // Sprite animations are switched off by the same rule, so the hidden one stays enabled.
  hub().ChangeAniState(root);
  EXPECT_FALSE(book->enabled());
  EXPECT_TRUE(hiddenBook->enabled());

  toolkit::Sprite* camp = root->AddComponent<toolkit::Sprite>();
  hub().SetHeroCamp(5, camp);
  EXPECT_EQ(camp->spriteName, "job_back_red");
  // The name set just before gives this call something to overwrite, so a value outside the table
  // is seen to change nothing.
  hub().SetHeroClasses(6, camp);  // outside the table: unchanged
  EXPECT_EQ(camp->spriteName, "job_back_red");
}

TEST_F(HubServicesTest, SkillShowHoldsTheFightUntilItsWindowEndsIt) {
  std::vector<std::string> holds;
  FightViewPort::Install(std::make_shared<testing_support::FightViewRecorder>(holds));
  engine::Time& time = engine::Time::Current();
  time.SetTimeScale(1.5f);
  DataTables::ConfigSkill skill;
  skill.id = 1417;
  skill.name = "Blaze";
  // The window's script is handed the row itself (it reads its name) and the own-side flag.
  std::string handed;
  // The arguments are checked for count and type before use: get_if gives null for another type,
  // so a wrong call leaves the text empty and fails the comparison below.
  windows->onCall = [&](const std::string&, const std::string&, const data::ScriptArgs& args) {
    const auto* row = args.size() == 2 ? std::get_if<data::SkillRow>(&args[0]) : nullptr;
    const auto* mine = args.size() == 2 ? std::get_if<bool>(&args[1]) : nullptr;
    if (row && *row && mine) handed = (*row)->name + (*mine ? " mine" : " theirs");
  };
  hub().UseSkill(skill, true);
  EXPECT_EQ(time.timeScale(), 1);
  EXPECT_TRUE(Called("open UseSkillUI"));
  EXPECT_TRUE(Called("call UseSkillUI.ShowSkillUse"));
  EXPECT_EQ(handed, "Blaze mine");
  // The clock stays at 1 until this call, which restores the 1.5 that was running before the
  // skill.
  hub().UseSkillOver();
  EXPECT_EQ(time.timeScale(), 1.5f);
  EXPECT_EQ(holds, (std::vector<std::string>{"show", "end"}));
}

TEST_F(HubServicesTest, AlternateLookMapsModelsAndIcons) {
  struct Case {
    std::string icon, on, off;
  };
  // Hero icons go through the model mapping first, so 20050 becomes 20001 and then gets the Star_
  // prefix. The number 20150 lies outside the mapped range and keeps its value, as does a name
  // that is not a number. Equipment icons take the suffix _s, and other folders are left alone.
  for (const Case& c : {Case{"heroicon/20050", "heroicon/Star_20001", "heroicon/20050"},
                        Case{"heroicon/20150", "heroicon/Star_20150", "heroicon/20150"},
                        Case{"heroIcon/ab", "heroIcon/Star_ab", "heroIcon/ab"},
                        Case{"equipIcon/7", "equipIcon/7_s", "equipIcon/7"}, Case{"bag/1", "bag/1", "bag/1"}}) {
    ChangeGameFlag() = true;
    EXPECT_EQ(hub().IsIconToChange(c.icon), c.on);
    ChangeGameFlag() = false;
    EXPECT_EQ(hub().IsIconToChange(c.icon), c.off);
  }
  // The loop ends with the flag off, so it has to be switched on again for the model mapping.
  ChangeGameFlag() = true;
  EXPECT_EQ(hub().IsPlayerModelToChange(20050), 20001);
  EXPECT_EQ(hub().IsPlayerModelToChange(20100), 20100);
  EXPECT_TRUE(hub().CheckHeroMonster(20999));
  EXPECT_FALSE(hub().CheckHeroMonster(21000));
}

TEST_F(HubServicesTest, AnimationOperations) {
  engine::GameObject* hero = engine::GameObject::Create("hero");
  auto* anim = hero->AddComponent<engine::Animation>();
  for (const char* name : {"idle", "run", "ShowHeroSkillAniL", "ShowHeroSkillAniR"}) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->length = 1;
    anim->AddClip(clip);
  }
  auto speeds = [&] {
    std::vector<float> out;
    for (const auto& st : anim->states()) out.push_back(st->speed);
    return out;
  };
  hub().SetAnimationSpeed(hero);
  // The second call shows that the speed is set and not multiplied: scaling twice would give
  // 0.0625 instead of 0.25.
  hub().SetAnimationSpeed(hero);
  EXPECT_EQ(speeds(), std::vector<float>(4, 0.25f));

  hub().PlayAnim(hero, "run");
  EXPECT_EQ(anim->current(), "run");
  struct Case {
    bool isme;
    const char* plays;
  };
  // The flag picks the left or right clip, and starting it has to stop the clip that was running.
  for (const Case& c : {Case{true, "ShowHeroSkillAniL"}, Case{false, "ShowHeroSkillAniR"}}) {
    hub().SkillShowPlayAni(hero, c.isme);
    EXPECT_EQ(anim->current(), c.plays) << c.isme;
    EXPECT_FALSE(anim->IsPlaying("run"));
  }

  // The first clip player of the object or its active children; an inactive child's is skipped.
  engine::GameObject* holder = engine::GameObject::Create("holder");
  engine::GameObject* off = holder->CreateChild("off");
  auto* offAnim = off->AddComponent<engine::Animation>();
  off->SetActive(false);
  // The hero becomes the second child, behind the inactive one, so the search has to pass over a
  // clip player it meets first.
  hero->transform().SetParent(&holder->transform());
  // The speed applies to all four clips, not just to the one being started.
  hub().SetAniAndSpeed(holder, "idle", 2);
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_EQ(speeds(), std::vector<float>(4, 2.0f));
  hub().SetAniAndSpeed(holder, "missing", 3);  // no such clip: only the speeds change
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_EQ(speeds(), std::vector<float>(4, 3.0f));
  EXPECT_EQ(offAnim->GetClipCount(), 0);

  // Objects without a clip player, and no object, are left alone.
  engine::GameObject* bare = engine::GameObject::Create("bare");
  // There is nothing to compare here: the test passes if every call returns for an object without
  // the needed component and for null.
  for (engine::GameObject* o : {bare, static_cast<engine::GameObject*>(nullptr)}) {
    hub().SetAnimationSpeed(o);
    hub().SetAniAndSpeed(o, "idle", 1);
    hub().PlayAnim(o, "idle");
    hub().SkillShowPlayAni(o, true);
    hub().SetMeshRender(o);
    hub().ChangeTittleInfo(1, o);
    hub().SetScViewClipping(o);
  }
}

TEST_F(HubServicesTest, MeshSortingOfActiveSkinnedRenderers) {
  engine::GameObject* model = engine::GameObject::Create("model");
  auto* body = model->CreateChild("body")->AddComponent<engine::SkinnedMeshRenderer>();
  auto* off = model->CreateChild("off")->AddComponent<engine::SkinnedMeshRenderer>();
  auto* plain = model->CreateChild("plain")->AddComponent<engine::MeshRenderer>();
  off->gameObject().SetActive(false);
  // Starting from 7 makes a reset to 0 visible. Only the renderer that is both skinned and active
  // may change.
  for (engine::Renderer* r : std::initializer_list<engine::Renderer*>{body, off, plain}) r->sortingOrder = 7;
  hub().SetMeshRender(model);
  EXPECT_EQ(body->sortingOrder, 0);
  EXPECT_EQ(off->sortingOrder, 7);
  EXPECT_EQ(plain->sortingOrder, 7);
}

// The head title as the controls have it: it takes the title id by message.
struct TitleBadge : engine::Cloneable<TitleBadge> {
  // The hub reaches the title through this message name alone, so the two sides have to spell it
  // the same way.
  TitleBadge() { RegisterMessage("loadTitle", &TitleBadge::OnTitle); }
  void Describe(engine::Fields& f) { f.Name("TitleBadge"); }
  // The cast throws unless the message carries exactly an int, so a change of the argument's type
  // fails here.
  void OnTitle(const engine::MessageArg& arg) { shown.push_back(std::any_cast<int>(arg)); }
  std::vector<int> shown;
};

TEST_F(HubServicesTest, TitleChangeReachesTheHeadTitle) {
  engine::GameObject* head = engine::GameObject::Create("head");
  auto* badge = head->AddComponent<TitleBadge>();
  hub().ChangeTittleInfo(12, head);
  // Id 0 is delivered like any other, so the title is told about it as well.
  hub().ChangeTittleInfo(0, head);
  EXPECT_EQ(badge->shown, (std::vector<int>{12, 0}));
}

TEST_F(HubServicesTest, VisibleSizeOfTheGuiCamera) {
  EXPECT_EQ(hub().GetScreenSize(), (std::vector<float>{0, 0, 0}));  // no game manager
  RegisterScriptClasses();
  struct Case {
    bool orthographic;
    float width, height;
  };
  // The visible height of a perspective camera is twice the distance times the tangent of half its
  // angle: at distance 10 and 30 degrees that is about 11.55. The orthographic case is simply
  // twice its size, 2 in height and about 3.56 in width.
  const float tall = 2 * 10 * std::tan(glm::radians(30.0f));
  for (const Case& c : {Case{true, 2 * 16.0f / 9, 2}, Case{false, tall * 16 / 9, tall}}) {
    engine::GameObject* camObj = engine::GameObject::Create("GUICamera");
    camObj->transform().SetPosition({3, 4, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 1;
    GameManager& gm = Start([&](GameManager& g) { g.guiCamera = engine::Handle<engine::Camera>(cam); });
    (void)gm;
    const std::vector<float> size = hub().GetScreenSize();
    ASSERT_EQ(size.size(), 3u);
    EXPECT_NEAR(size[0], c.width, 1e-3) << c.orthographic;
    EXPECT_NEAR(size[1], c.height, 1e-3);
    EXPECT_NEAR(size[2], 16.0f / 9, 1e-4);

    engine::GameObject* list = engine::GameObject::Create("list");
    auto* panel = list->AddComponent<toolkit::Panel>();
    list->AddComponent<toolkit::ScrollView>();
    hub().SetScViewClipping(list);
    // The clip area is the visible size plus 10 in each direction, so an orthographic height of 2
    // gives 12.
    EXPECT_NEAR(panel->clipRegion.z, c.width + 10, 1e-3);
    EXPECT_NEAR(panel->clipRegion.w, c.height + 10, 1e-3);
    EXPECT_EQ(panel->clipRegion.x, 0);

    // Scripts get the same three numbers as a table.
    script::State lua;
    lua.BindClasses();
    // Lua tables count from 1, so s[1] in the script is the width held in size[0].
    lua.SetGlobal("want", size[0]);
    lua.DoString(R"(
      local s = CommonFunManager.Instance:GetScreenSizeLua()
      assert(#s == 3 and math.abs(s[1] - want) < 1e-3)
    )");
    // Each round needs its own manager and camera. The pointer is cleared as well, so that nothing
    // later uses the destroyed root.
    engine::DestroyImmediate(root_);
    root_ = nullptr;
    engine::DestroyImmediate(camObj);
  }
}

TEST_F(HubServicesTest, ResolutionRatioIsTheSameOnBothOrientations) {
  engine::Application::Current().SetScreenResolution(720, 1280);
  const auto portrait = hub().GetResolutionRatio();
  engine::Application::Current().SetScreenResolution(1280, 720);
  EXPECT_EQ(hub().GetResolutionRatio(), portrait);
  // The third number is the longer side over the shorter, about 1.78 whichever way the screen is
  // turned.
  EXPECT_FLOAT_EQ(portrait[2], 1280.0f / 720.0f);
}

TEST_F(HubServicesTest, ClipboardAndTutorialValue) {
  hub().CopyStr("code-123");
  EXPECT_EQ(hub().pasteStr(), "code-123");
  // Copying an empty string replaces the old content instead of being ignored.
  hub().CopyStr("");
  EXPECT_EQ(hub().pasteStr(), "");
  std::vector<std::string> checks;
  GuidePort::Install(std::make_shared<testing_support::GuideRecorder>(checks));
  // The text is passed on to the guide port as the value of a single check.
  hub().SetGuidValue("42");
  EXPECT_EQ(checks, std::vector<std::string>{"guide 3 42 0"});
}

}  // namespace
}  // namespace core::testing
